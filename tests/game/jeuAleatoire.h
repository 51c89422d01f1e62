// Whole games on a bare console, for the random play and the fuzzer: the lines come from a
// source on demand, the bytes go to a small model of the terminal and are counted, pauses
// take no time, and Random draws from the game's own generator with a fixed seed. After
// every screen the bench checks what must always hold in a game: the screen that comes
// next, the waits for Enter and the answer shown before each, the fields the screen may
// change, the rules between the fields, and the effect of each order that was accepted.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <istream>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/GestionEcran.h"
#include "console/plateforme.h"
#include "game/principal.h"

namespace jeuAleatoire {

// How the bench's platform ends the program: at the end of the lines, the game's
// "the input is closed" ends the screen that was reading.
struct FinDesLignes {
    std::string message;
};

// A line as the game reads it: without its terminator, the first 4096 bytes of a longer one,
// and without the CR of a CR LF.
inline std::string vueParLeJeu(std::string_view brut) {
    if (!brut.empty() && brut.back() == '\n') {
        brut.remove_suffix(1);
    }
    if (brut.size() > 4096) {
        return std::string(brut.substr(0, 4096));
    }
    if (!brut.empty() && brut.back() == '\r') {
        brut.remove_suffix(1);
    }
    return std::string(brut);
}

// A line for a report: control bytes escaped, long lines cut.
inline std::string lisible(std::string_view ligne) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string r;
    for (std::size_t i = 0; i < ligne.size() && i < 60; ++i) {
        const auto c = static_cast<unsigned char>(ligne[i]);
        if (c == '\\') {
            r += "\\\\";
        } else if (c < 0x20 || c == 0x7f) {
            r += "\\x";
            r += hex[c >> 4];
            r += hex[c & 15];
        } else {
            r += static_cast<char>(c);
        }
    }
    if (ligne.size() > 60) {
        r += "... (" + std::to_string(ligne.size()) + " octets)";
    }
    return r;
}

// ---------------------------------------------------------------------------------------
// The terminal, as far as the game drives it: 120 x 31 cells, the cursor, the escape
// sequences the console sends, and the player's line echoed at the cursor as a terminal in
// cooked mode does. A character takes one cell.
class Terminal {
public:
    static constexpr int largeur = 120;
    static constexpr int hauteur = 31;

    Terminal() { effacer(0, largeur * hauteur); }

    void ecrire(std::string_view octets) {
        for (const char c : octets) {
            octet(static_cast<unsigned char>(c));
        }
    }

    // What the terminal shows when the player types the line and Enter.
    void echo(std::string_view ligne) {
        std::string glyphe;
        auto poser = [&] {
            if (!glyphe.empty()) {
                caractere(glyphe);
                glyphe.clear();
            }
        };
        for (const char c : ligne) {
            const auto o = static_cast<unsigned char>(c);
            if ((o & 0xC0) == 0x80 && !glyphe.empty()) {
                glyphe += c;
                continue;
            }
            if ((o & 0xC0) == 0x80) {
                continue;
            }
            poser();
            glyphe = (o < 0x20 || o == 0x7f) ? std::string("?") : std::string(1, c);
        }
        poser();
        ecrire("\r\n");
    }

    // Whether the text stands from (x, y) on, one character per cell; past the last column
    // it goes on at the start of the next row, as the terminal wraps it.
    bool montre(int x, int y, std::string_view texte) const {
        while (!texte.empty()) {
            if (x >= largeur) {
                x = 0;
                ++y;
            }
            if (y < 0 || y >= hauteur) {
                return false;
            }
            std::size_t n = 1;
            while (n < texte.size() && (static_cast<unsigned char>(texte[n]) & 0xC0) == 0x80) {
                ++n;
            }
            if (cellule(x, y) != texte.substr(0, n)) {
                return false;
            }
            texte.remove_prefix(n);
            ++x;
        }
        return true;
    }

    std::string ligne(int y) const {
        std::string r;
        for (int x = 0; x < largeur; ++x) {
            r += cellule(x, y);
        }
        return r;
    }

    std::string_view cellule(int x, int y) const {
        const auto& c = cellules_[indice(x, y)];
        return {c.octets.data(), c.taille};
    }

    int x = 0;  // largeur: the next character goes to the start of the next row
    int y = 0;
    bool curseurVisible = true;
    bool synchro = false;  // inside a synchronized-output frame
    std::uint64_t sequencesInconnues = 0;
    std::string derniereInconnue;
    std::uint64_t utf8Invalides = 0;  // bytes that are no part of a whole character

private:
    static std::size_t indice(int x, int y) {
        return static_cast<std::size_t>(y) * largeur + static_cast<std::size_t>(x);
    }

    struct cell {
        std::array<char, 4> octets{' '};
        std::uint8_t taille = 1;
    };

    void effacer(int de, int a) {
        for (int i = std::max(de, 0); i < std::min(a, largeur * hauteur); ++i) {
            cellules_[static_cast<std::size_t>(i)] = cell{};
        }
    }

    void monter(int n) {  // the text goes up by n rows, blank rows at the bottom
        n = std::clamp(n, 0, hauteur);
        const auto decalage = static_cast<std::ptrdiff_t>(indice(0, n));
        std::move(cellules_.begin() + decalage, cellules_.end(), cellules_.begin());
        effacer((hauteur - n) * largeur, hauteur * largeur);
    }

    void descendre(int n) {  // the text goes down by n rows, blank rows at the top
        n = std::clamp(n, 0, hauteur);
        const auto decalage = static_cast<std::ptrdiff_t>(indice(0, n));
        std::move_backward(cellules_.begin(), cellules_.end() - decalage, cellules_.end());
        effacer(0, n * largeur);
    }

    void sautDeLigne() {
        if (y == hauteur - 1) {
            monter(1);
        } else {
            ++y;
        }
    }

    void caractere(std::string_view glyphe) {
        if (x >= largeur) {
            x = 0;
            sautDeLigne();
        }
        cell& c = cellules_[indice(x, y)];
        c.taille = static_cast<std::uint8_t>(std::min<std::size_t>(glyphe.size(), 4));
        std::copy_n(glyphe.begin(), c.taille, c.octets.begin());
        ++x;
    }

    void octet(unsigned char o) {
        switch (etat_) {
            case lecture::texte: break;
            case lecture::echappement:
                if (o == '[') {
                    etat_ = lecture::csi;
                    sequence_.clear();
                } else {
                    inconnue(std::string("\x1b") + static_cast<char>(o));
                    etat_ = lecture::texte;
                }
                return;
            case lecture::csi:
                if (o >= 0x40 && o <= 0x7e) {
                    etat_ = lecture::texte;
                    commande(static_cast<char>(o));
                } else if (o >= 0x20 && o <= 0x3f) {
                    sequence_ += static_cast<char>(o);
                } else {
                    inconnue("\x1b[" + sequence_ + static_cast<char>(o));
                    etat_ = lecture::texte;
                }
                return;
            case lecture::utf8:
                if ((o & 0xC0) == 0x80) {
                    sequence_ += static_cast<char>(o);
                    if (--restants_ == 0) {
                        etat_ = lecture::texte;
                        caractere(sequence_);
                    }
                    return;
                }
                ++utf8Invalides;  // a character cut short
                etat_ = lecture::texte;
                break;
        }
        if (o == 0x1b) {
            etat_ = lecture::echappement;
        } else if (o == '\r') {
            x = 0;
        } else if (o == '\n') {
            x = std::min(x, largeur - 1);
            sautDeLigne();
        } else if (o == '\b') {
            x = std::max(std::min(x, largeur - 1) - 1, 0);
        } else if (o < 0x20 || o == 0x7f) {
            inconnue(std::string(1, static_cast<char>(o)));
        } else if (o < 0x80) {
            caractere(std::string_view(reinterpret_cast<const char*>(&o), 1));
        } else {
            restants_ = (o & 0xE0) == 0xC0   ? 1
                        : (o & 0xF0) == 0xE0 ? 2
                        : (o & 0xF8) == 0xF0 ? 3
                                             : 0;
            if (restants_ == 0) {
                ++utf8Invalides;
                return;
            }
            sequence_.assign(1, static_cast<char>(o));
            etat_ = lecture::utf8;
        }
    }

    void inconnue(std::string s) {
        ++sequencesInconnues;
        derniereInconnue = std::move(s);
    }

    // The numeric parameters of the sequence; a missing one is `defaut`.
    std::vector<int> parametres(int defaut) const {
        std::vector<int> p;
        int v = -1;
        for (const char c : sequence_) {
            if (c >= '0' && c <= '9') {
                v = std::min((v < 0 ? 0 : v) * 10 + (c - '0'), 100000);
            } else if (c == ';') {
                p.push_back(v < 0 ? defaut : v);
                v = -1;
            }
        }
        p.push_back(v < 0 ? defaut : v);
        return p;
    }

    void commande(char finale) {
        if (!sequence_.empty() && sequence_[0] == '?') {
            const std::string mode = sequence_.substr(1);
            if ((finale == 'h' || finale == 'l') && (mode == "25" || mode == "2026")) {
                (mode == "25" ? curseurVisible : synchro) = finale == 'h';
            } else {
                inconnue("\x1b[" + sequence_ + finale);
            }
            return;
        }
        const std::vector<int> p =
            parametres(finale == 'J' || finale == 'K' || finale == 'm' ? 0 : 1);
        const int n = std::max(p[0], 1);
        const int colonne = std::min(x, largeur - 1);
        switch (finale) {
            case 'H':
            case 'f':
                y = std::clamp(p[0], 1, hauteur) - 1;
                x = std::clamp(p.size() > 1 ? p[1] : 1, 1, largeur) - 1;
                break;
            case 'A':
                y = std::max(y - n, 0);
                x = colonne;
                break;
            case 'B':
                y = std::min(y + n, hauteur - 1);
                x = colonne;
                break;
            case 'C': x = std::min(colonne + n, largeur - 1); break;
            case 'D': x = std::max(colonne - n, 0); break;
            case 'E':
                y = std::min(y + n, hauteur - 1);
                x = 0;
                break;
            case 'F':
                y = std::max(y - n, 0);
                x = 0;
                break;
            case 'G': x = std::clamp(p[0], 1, largeur) - 1; break;
            case 'd':
                y = std::clamp(p[0], 1, hauteur) - 1;
                x = colonne;
                break;
            case 'S': monter(n); break;
            case 'T': descendre(n); break;
            case 'm': break;
            case 'J':
                if (p[0] == 2 || p[0] == 3) {
                    effacer(0, largeur * hauteur);
                } else if (p[0] == 0) {
                    effacer(y * largeur + colonne, largeur * hauteur);
                } else {
                    effacer(0, y * largeur + colonne + 1);
                }
                break;
            case 'K':
                if (p[0] == 0) {
                    effacer(y * largeur + colonne, (y + 1) * largeur);
                } else if (p[0] == 1) {
                    effacer(y * largeur, y * largeur + colonne + 1);
                } else {
                    effacer(y * largeur, (y + 1) * largeur);
                }
                break;
            default: inconnue("\x1b[" + sequence_ + finale);
        }
    }

    enum class lecture : std::uint8_t { texte, echappement, csi, utf8 };
    std::array<cell, static_cast<std::size_t>(largeur* hauteur)> cellules_{};
    lecture etat_ = lecture::texte;
    std::string sequence_;
    int restants_ = 0;
};

// ---------------------------------------------------------------------------------------
// The game's answers: where each stands, on which screen, after which options. A text that
// goes on with a number is given up to the number.
struct reponse {
    indiceMenu ecran;
    std::int32_t x;
    std::int32_t y;
    std::string_view texte;
    std::string_view options;  // the choices that can show it
};

inline constexpr std::array<reponse, 48> reponses = {{
    {menuPrincipal, 25, 26, "Vous devez construire la bibliothèque pour accéder aux recherches !",
     "3"},
    {menuPrincipal, 35, 25, "    Motif de la défaite : votre civilisation s'est endettée !", "9"},
    {menuPrincipal, 35, 25, "    Motif de la défaite : tous vos travailleurs sont partis !", "9"},
    {menuPrincipal, 35, 25,
     "    Motif de la défaite : votre civilisation est morte de dépression !", "9"},
    {menuGestionCapitale, 40, 26, "Cette construction a déjà atteint le niveau maximum !",
     "12345678"},
    {menuGestionCapitale, 45, 26, "Une construction est déjà en cours !", "12345678"},
    {menuGestionCapitale, 45, 26, "Votre niveau est trop faible !", "12345678"},
    {menuGestionCapitale, 40, 26,
     "Augmentez votre niveau de ferme pour pouvoir construire l'étable !", "5"},
    {menuGestionCapitale, 45, 26, "Vous n'avez pas assez de ressources", "12345678"},
    {menuGestionCapitale, 35, 26,
     "Vous devez améliorer la recherche 'Plus de ressources ' pour améliorer la ferme au niveau 3",
     "1"},
    {menuGestionCapitale, 50, 26, "Construction lancée !", "12345678"},
    {menuGestionMilitaire, 50, 26, "Vous n'avez pas de Caserne !", "1"},
    {menuGestionMilitaire, 50, 26, "Vous n'avez pas de Mine !", "2"},
    {menuGestionMilitaire, 45, 26, "Vous n'avez pas de Caserne au niveau 2 !", "3"},
    {menuGestionMilitaire, 25, 26,
     "Vous avez recruté un chat combattant contre 1pt de recrutement et ", "1"},
    {menuGestionMilitaire, 20, 26,
     "Vous avez recruté un lance croquette contre 2pt de recrutement et ", "2"},
    {menuGestionMilitaire, 20, 26, "Vous avez recruté un chavalier contre 3pt de recrutement et ",
     "3"},
    {menuGestionMilitaire, 45, 26, "Vous ne pouvez plus recruter pendant ce tour !", "123"},
    {menuGestionMilitaire, 45, 26, "Vous n'avez pas assez d'or pour recruter !", "123"},
    {menuGestionMilitaire, 45, 26, "Vous n'avez pas assez de points de recrutement !", "123"},
    {menuGestionMilitaire, 40, 26, "Préparation de l'attaque d'un petit camps", "4"},
    {menuGestionMilitaire, 45, 26, "Préparation de l'attaque d'un grand camps", "5"},
    {menuGestionMilitaire, 35, 26,
     "Attaque impossible sans chat combattant, lances croquettes ou chavaleries...", "45"},
    {menuCombat, 50, 24, "Chance de victoire : ", "1"},
    {menuCombat, 45, 26, "Vous avez vaincus l'armée adverse !", "1"},
    {menuCombat, 0, 28, "Vous gagnez ", "1"},
    {menuCombat, 45, 26, "L'armée adverse vous a décimé !", "1"},
    {menuCombat, 0, 28, "L'armée adverse vous dérobe ", "1"},
    {menuCombat, 45, 26, "Vous partez discrètement...", "2"},
    {menuCombat, 0, 28, "Un Ninchat ennemi s'est infiltré parmis vos troupes et vous dérobe ", "2"},
    {menuSelection, 17, 13,
     "La mémoire vous revient ! Vous êtes le dirigeant de la civilisation des Donskois !", "1"},
    {menuSelection, 17, 13,
     "La mémoire vous revient ! Vous êtes le dirigeant de la civilisation des Toygers !", "2"},
    {menuSelection, 17, 13,
     "La mémoire vous revient... vous êtes le dirigeant de la civilisation des Main Coons", "3"},
    {menuSelection, 17, 13,
     "La mémoire vous revient... vous êtes le dirigeant de la civilisation des Munchkins", "4"},
    {menuSelection, 17, 13,
     "La mémoire vous revient... vous êtes le dirigeant de la civilisation des Bangals", "5"},
    {menuSelection, 0, 29, "Taper entrer pour continuer", "12345"},
    {menuRecherches, 45, 27, "Une recherche est en cours !", "123"},
    {menuRecherches, 40, 27, "Vous avez améliorer cette recherche au maximum", "13"},
    {menuRecherches, 35, 27, "Vous avez améliorer cette recherche au maximum", "2"},
    {menuRecherches, 35, 27,
     "Vous n'avez pas assez de points de science pour réaliser cette amélioration", "123"},
    {menuRecherches, 45, 27, "Recherche lancée !", "123"},
    {menuFinances, 55, 27, "Choix 1 Validé !", "1"},
    {menuFinances, 55, 27, "Choix 2 Validé !", "2"},
    {menuFinances, 55, 27, "Choix 3 Validé !", "3"},
    {menuFinances, 55, 27, "Choix 4 Validé !", "4"},
    {menuFinances, 55, 27, "Choix 5 Validé !", "5"},
    {menuFinances, 55, 27, "Choix 6 Validé !", "6"},
    {menuFinances, 55, 27, "Choix 7 Validé !", "7"},
}};

// Indices of a few answers the checks look for.
inline constexpr std::size_t reponseDette = 1;
inline constexpr std::size_t reponseTravailleurs = 2;
inline constexpr std::size_t reponseDepression = 3;
inline constexpr std::size_t reponseConstructionLancee = 10;
inline constexpr std::size_t reponseRechercheLancee = 40;

// ---------------------------------------------------------------------------------------
// The fields of the state, by name, for the check of what a screen may change.
struct champEntier {
    std::string_view nom;
    std::int32_t etatPartie::*champ;
};
struct champTexte {
    std::string_view nom;
    std::string etatPartie::*champ;
};

inline constexpr std::array<champEntier, 47> champsEntiers = {{
    {"tour", &etatPartie::tour},
    {"pop", &etatPartie::pop},
    {"niv", &etatPartie::niv},
    {"orDispo", &etatPartie::orDispo},
    {"orPT", &etatPartie::orPT},
    {"food", &etatPartie::food},
    {"foodMax", &etatPartie::foodMax},
    {"foodPT", &etatPartie::foodPT},
    {"croissance", &etatPartie::croissance},
    {"croissanceOK", &etatPartie::croissanceOK},
    {"nivConstructions", &etatPartie::nivConstructions},
    {"work", &etatPartie::work},
    {"workMax", &etatPartie::workMax},
    {"workPT", &etatPartie::workPT},
    {"workPT_carriere", &etatPartie::workPT_carriere},
    {"workPT_mine", &etatPartie::workPT_mine},
    {"workPT_bonheur", &etatPartie::workPT_bonheur},
    {"nbSoldats", &etatPartie::nbSoldats},
    {"nbCanons", &etatPartie::nbCanons},
    {"nbCavalerie", &etatPartie::nbCavalerie},
    {"prixSoldat", &etatPartie::prixSoldat},
    {"prixCanon", &etatPartie::prixCanon},
    {"prixCavalerie", &etatPartie::prixCavalerie},
    {"ptsRecrut", &etatPartie::ptsRecrut},
    {"troupesPT", &etatPartie::troupesPT},
    {"attack", &etatPartie::attack},
    {"ptsScience", &etatPartie::ptsScience},
    {"ferme", &etatPartie::ferme},
    {"mine", &etatPartie::mine},
    {"carriere", &etatPartie::carriere},
    {"caserne", &etatPartie::caserne},
    {"etable", &etatPartie::etable},
    {"marche", &etatPartie::marche},
    {"parc", &etatPartie::parc},
    {"bibliotheque", &etatPartie::bibliotheque},
    {"bonheur", &etatPartie::bonheur},
    {"solde", &etatPartie::solde},
    {"ressourcesBonus", &etatPartie::ressourcesBonus},
    {"bonheurBonus", &etatPartie::bonheurBonus},
    {"bonheurSupp", &etatPartie::bonheurSupp},
    {"tourAvantFinRecherche", &etatPartie::tourAvantFinRecherche},
    {"charbon", &etatPartie::charbon},
    {"bois", &etatPartie::bois},
    {"pierre", &etatPartie::pierre},
    {"taxeHab", &etatPartie::taxeHab},
    {"taxePT", &etatPartie::taxePT},
    {"bonheurTaxe", &etatPartie::bonheurTaxe},
}};

inline constexpr std::array<champTexte, 7> champsTextes = {{
    {"menu", &etatPartie::menu},
    {"civil", &etatPartie::civil},
    {"ville", &etatPartie::ville},
    {"qConstruction", &etatPartie::qConstruction},
    {"bConstruction", &etatPartie::bConstruction},
    {"qRecherche", &etatPartie::qRecherche},
    {"cause", &etatPartie::cause},
}};

// The eight building levels, in the order of the buildings screen's options, with the name
// a construction keeps in bConstruction.
inline constexpr std::array<std::pair<std::int32_t etatPartie::*, std::string_view>, 8> niveaux = {{
    {&etatPartie::ferme, "Ferme"},
    {&etatPartie::mine, "Mine"},
    {&etatPartie::carriere, "Carrière"},
    {&etatPartie::caserne, "Caserne"},
    {&etatPartie::etable, "Etable"},
    {&etatPartie::marche, "Marche"},
    {&etatPartie::parc, "Parc"},
    {&etatPartie::bibliotheque, "Bibliothèque"},
}};

// The three researches, in the order of the research screen's options.
inline constexpr std::array<std::pair<std::int32_t etatPartie::*, std::string_view>, 3> recherches =
    {{
        {&etatPartie::solde, "Soldes"},
        {&etatPartie::ressourcesBonus, "Des ressources en +"},
        {&etatPartie::bonheurBonus, "+ de bonheur"},
    }};

inline constexpr std::string_view libre = "Pas de construction en cours";
inline constexpr std::string_view enConstruction = "Construction : ";
inline constexpr std::string_view sansRecherche = "Pas de recherche en cours";

inline bool parmi(std::string_view nom, std::initializer_list<std::string_view> noms) {
    return std::find(noms.begin(), noms.end(), nom) != noms.end();
}

// Whether the screen, after that choice, may change the field.
inline bool peutChanger(indiceMenu ecran, const std::string& choix, std::string_view champ) {
    switch (ecran) {
        case menuInitial:
            if (choix == "1") {  // a new game leaves these to the screens that own them
                return !parmi(champ, {"civil", "ville", "orPT", "bConstruction", "workPT_carriere",
                                      "workPT_mine", "workPT_bonheur", "tourAvantFinRecherche"});
            }
            return false;
        case menuPrincipal:
            if (choix == "9") {  // the end of turn touches neither the army nor the taxes
                return !parmi(champ, {"civil", "ville", "attack", "taxeHab", "bonheurTaxe",
                                      "nbSoldats", "nbCanons", "nbCavalerie", "bConstruction"});
            }
            return champ == "menu";
        case menuGestionCapitale:
            return parmi(champ,
                         {"menu", "qConstruction", "bConstruction", "bois", "pierre", "charbon"});
        case menuGestionMilitaire:
            return parmi(champ, {"menu", "nbSoldats", "nbCanons", "nbCavalerie", "ptsRecrut",
                                 "food", "troupesPT", "orDispo", "attack"});
        case menuCombat: return parmi(champ, {"menu", "attack", "orDispo"});
        case menuSelection: return parmi(champ, {"menu", "civil", "ville"});
        case menuRecherches:
            return parmi(champ, {"menu", "ptsScience", "qRecherche", "tourAvantFinRecherche"});
        case menuFinances: return parmi(champ, {"menu", "taxeHab", "bonheurTaxe"});
    }
    return false;
}

// Work from happiness; 60, 50 and 40 join the band above.
inline std::int32_t travailDuBonheur(std::int32_t bonheur) {
    if (bonheur >= 90) return 5;
    if (bonheur >= 60) return 3;
    if (bonheur >= 50) return 1;
    if (bonheur >= 40) return 0;
    if (bonheur > 20) return -1;
    return -2;
}

// What a game has covered, for the report.
struct Bilan {
    std::uint64_t ecrans = 0;
    std::uint64_t lignes = 0;
    std::uint64_t octets = 0;
    std::uint64_t ecritures = 0;
    std::uint64_t parties = 0;  // new games
    std::uint64_t finsDeTour = 0;
    std::uint64_t defaites = 0;             // lost games
    std::array<std::uint64_t, 3> causes{};  // debt, workers, depression
    std::uint64_t abandons = 0;             // "0" on the main menu
    std::uint64_t sorties = 0;              // "2" on the title
    std::uint64_t combats = 0;
    std::uint64_t fuites = 0;
    std::uint64_t recrues = 0;
    std::uint64_t constructions = 0;  // completed
    std::uint64_t recherches = 0;     // completed
    std::int32_t tourMax = 0;
    std::int32_t nivMax = 0;
    std::int32_t popMax = 0;
    std::int32_t nivConstructionsMax = 0;
    std::array<std::int32_t, 3> rechercheMax{};
    std::array<std::uint64_t, reponses.size()> reponsesVues{};
};

struct Lecture {
    std::string ecran;
    std::string ligne;
};

// ---------------------------------------------------------------------------------------
// The bench: the platform, the state and the checks.
class Banc {
public:
    // The next line to hand out, with its terminator, or nothing when the lines are spent.
    using Source = std::function<std::optional<std::string>(const Banc&)>;
    // The seed of the k-th reseed.
    using Graine = std::function<std::uint32_t(std::uint64_t)>;

    Banc(Source source, Graine graine)
        : source_(std::move(source)),
          graine_(std::move(graine)),
          tampon_(*this),
          entree_(&tampon_) {
        plateformeConsole p;
        p.entree = &entree_;
        p.envoyer = [this](std::string_view octets) {
            bilan.octets += octets.size();
            ++bilan.ecritures;
            terminal.ecrire(octets);
            return true;
        };
        p.dormir = [](std::int32_t) {};
        p.graine = [this] { return graine_(reseeds_++); };
        p.terminer = [](std::string_view message) { throw FinDesLignes{std::string(message)}; };
        p.lignesTerminal = [] { return std::int32_t{Terminal::hauteur}; };
        p.terminal = true;
        installerPlateforme(std::move(p));
        couleurTexte(White);
        etat.menu = tables.menuList[menuInitial];
        etat.jouer = true;
    }

    ~Banc() {
        // A platform that writes nowhere, so that nothing reaches a bench that is gone.
        plateformeConsole p;
        p.envoyer = [](std::string_view) { return true; };
        p.dormir = [](std::int32_t) {};
        p.graine = [] { return 1U; };
        p.terminer = [](std::string_view message) { throw FinDesLignes{std::string(message)}; };
        installerPlateforme(std::move(p));
    }

    Banc(const Banc&) = delete;
    Banc& operator=(const Banc&) = delete;

    // One screen, then the checks. False when the lines ran out during it.
    bool jouerEcran() {
        const etatPartie avant = etat;
        ecranEnCours = indiceDe(etat.menu).value_or(menuInitial);
        lecturesEcran = 0;
        choix.clear();
        vues_.clear();
        ++bilan.ecrans;
        try {
            executerEcran(etat, tables);
        } catch (const FinDesLignes&) {
            return false;
        }
        verifier(avant);
        return true;
    }

    const tablesJeu tables = construireTables();
    etatPartie etat;
    Terminal terminal;
    Bilan bilan;
    std::vector<std::string> violations;
    // The screen being played, the lines it has read so far, and its first line as the game
    // reads it.
    indiceMenu ecranEnCours = menuInitial;
    int lecturesEcran = 0;
    std::string choix;
    bool partieEnCours = false;  // a new game has been set up
    std::int32_t toursDansLaPartie = 0;
    std::deque<Lecture> dernieres;  // the last lines, for a report

private:
    class Entree : public std::streambuf {
    public:
        explicit Entree(Banc& b) : banc_(b) {}

    protected:
        int_type underflow() override {
            if (gptr() != nullptr && gptr() < egptr()) {
                return traits_type::to_int_type(*gptr());
            }
            if (fini_) {
                return traits_type::eof();
            }
            std::optional<std::string> ligne = banc_.source_(banc_);
            if (!ligne || ligne->empty()) {
                fini_ = true;
                return traits_type::eof();
            }
            courante_ = std::move(*ligne);
            banc_.lecture(courante_);
            setg(courante_.data(), courante_.data(), courante_.data() + courante_.size());
            return traits_type::to_int_type(courante_[0]);
        }

    private:
        Banc& banc_;
        std::string courante_;
        bool fini_ = false;
    };

    std::optional<indiceMenu> indiceDe(const std::string& menu) const {
        for (std::size_t i = 0; i < 8; ++i) {
            if (menu == tables.menuList[i]) {
                return static_cast<indiceMenu>(i);
            }
        }
        return std::nullopt;
    }

    void ecart(const std::string& texte) {
        violations.push_back("écran « " + tables.menuList[ecranEnCours] + " », choix « " +
                             lisible(choix) + " », lecture " + std::to_string(lecturesEcran) +
                             " : " + texte);
    }

    // A line is about to be read: the screen as the player sees it, then the line typed.
    void lecture(const std::string& brut) {
        const int numero = lecturesEcran++;
        ++bilan.lignes;
        dernieres.push_back({tables.menuList[ecranEnCours], brut});
        if (dernieres.size() > 40) {
            dernieres.pop_front();
        }
        if (terminal.synchro) {
            ecart("une trame d'affichage synchronisé reste ouverte pendant la lecture");
        }
        if (!terminal.curseurVisible) {
            ecart("le curseur est caché pendant la lecture");
        }
        if (terminal.sequencesInconnues != 0 || terminal.utf8Invalides != 0) {
            ecart("le terminal a reçu " + std::to_string(terminal.sequencesInconnues) +
                  " séquence(s) inconnue(s) (dernière : " + lisible(terminal.derniereInconnue) +
                  ") et " + std::to_string(terminal.utf8Invalides) + " octet(s) hors caractère");
            terminal.sequencesInconnues = 0;
            terminal.utf8Invalides = 0;
        }
        if (numero == 0) {
            choix = vueParLeJeu(brut);
            const int invite = ecranEnCours == menuInitial ? 28 : 29;
            const bool libelle =
                terminal.montre(0, invite, ecranEnCours == menuRecherches ? "Choix : " : "Choix :");
            if (!libelle || !terminal.montre(0, invite + 1, "> ") || terminal.x != 2 ||
                terminal.y != invite + 1) {
                ecart("l'invite n'est pas « Choix : » en (0, " + std::to_string(invite) +
                      ") et « > » en (0, " + std::to_string(invite + 1) +
                      ") avec le curseur derrière (curseur en (" + std::to_string(terminal.x) +
                      ", " + std::to_string(terminal.y) + "))");
            }
        } else {
            bool une = false;
            for (std::size_t i = 0; i < reponses.size(); ++i) {
                const reponse& r = reponses[i];
                if (r.ecran == ecranEnCours && choix.size() == 1 &&
                    r.options.find(choix[0]) != std::string_view::npos &&
                    terminal.montre(r.x, r.y, r.texte)) {
                    ++bilan.reponsesVues[i];
                    vues_.push_back(i);
                    une = true;
                }
            }
            if (!une) {
                ecart(
                    "une attente de la touche Entrée sans réponse connue à sa place ; lignes 24 à "
                    "29 :\n" +
                    terminal.ligne(24) + "\n" + terminal.ligne(25) + "\n" + terminal.ligne(26) +
                    "\n" + terminal.ligne(27) + "\n" + terminal.ligne(28) + "\n" +
                    terminal.ligne(29));
            }
        }
        std::string_view tape = brut;
        if (tape.back() == '\n') {
            tape.remove_suffix(1);
        }
        if (!tape.empty() && tape.back() == '\r') {
            tape.remove_suffix(1);
        }
        terminal.echo(tape);
    }

    bool vue(std::size_t reponse) const {
        return std::find(vues_.begin(), vues_.end(), reponse) != vues_.end();
    }

    void attendu(bool condition, const std::string& texte) {
        if (!condition) {
            ecart(texte);
        }
    }

    void egal(std::int64_t obtenu, std::int64_t voulu, const std::string& quoi) {
        if (obtenu != voulu) {
            ecart(quoi + " vaut " + std::to_string(obtenu) + " au lieu de " +
                  std::to_string(voulu));
        }
    }

    void verifier(const etatPartie& avant) {
        const etatPartie& e = etat;
        const std::optional<indiceMenu> apres = indiceDe(e.menu);
        attendu(apres.has_value(), "menu « " + lisible(e.menu) + " » n'est aucun des huit écrans");
        attendu(lecturesEcran > 0, "l'écran n'a lu aucune ligne");
        if (!apres || lecturesEcran == 0) {
            return;
        }
        const std::string& c = choix;
        const bool chiffre = c.size() == 1;
        const bool finDeTour = ecranEnCours == menuPrincipal && c == "9";

        // What the screen may change.
        for (const champEntier& f : champsEntiers) {
            if (avant.*(f.champ) != e.*(f.champ) && !peutChanger(ecranEnCours, c, f.nom)) {
                ecart(std::string(f.nom) + " a changé (" + std::to_string(avant.*(f.champ)) +
                      " -> " + std::to_string(e.*(f.champ)) + ")");
            }
        }
        for (const champTexte& f : champsTextes) {
            if (avant.*(f.champ) != e.*(f.champ) && !peutChanger(ecranEnCours, c, f.nom)) {
                ecart(std::string(f.nom) + " a changé (« " + lisible(avant.*(f.champ)) +
                      " » -> « " + lisible(e.*(f.champ)) + " »)");
            }
        }
        attendu(avant.condFermeNiv3 == e.condFermeNiv3 || finDeTour ||
                    (ecranEnCours == menuInitial && c == "1"),
                "condFermeNiv3 a changé");
        attendu(e.jouer == !(ecranEnCours == menuInitial && c == "2"),
                "jouer vaut " + std::string(e.jouer ? "vrai" : "faux"));

        // The next screen, and the lines read.
        indiceMenu suivant = ecranEnCours;
        int lectures = 1;
        const bool troupes = avant.nbSoldats != 0 || avant.nbCanons != 0 || avant.nbCavalerie != 0;
        switch (ecranEnCours) {
            case menuInitial:
                if (c == "1") suivant = menuSelection;
                break;
            case menuSelection:
                if (chiffre && c[0] >= '1' && c[0] <= '5') {
                    suivant = menuPrincipal;
                    lectures = 2;
                }
                break;
            case menuPrincipal:
                if (c == "1") suivant = menuGestionCapitale;
                if (c == "2") suivant = menuGestionMilitaire;
                if (c == "3" && avant.bibliotheque > 0) suivant = menuRecherches;
                if (c == "3" && avant.bibliotheque <= 0) lectures = 2;
                if (c == "4") suivant = menuFinances;
                if (c == "0") suivant = menuInitial;
                break;
            case menuGestionCapitale:
                if (c == "0") suivant = menuPrincipal;
                if (chiffre && c[0] >= '1' && c[0] <= '8') lectures = 2;
                break;
            case menuGestionMilitaire:
                if (c == "0") suivant = menuPrincipal;
                if (chiffre && c[0] >= '1' && c[0] <= '5') lectures = 2;
                if ((c == "4" || c == "5") && troupes) suivant = menuCombat;
                break;
            case menuCombat:
                if (c == "1" || c == "2") {
                    suivant = menuGestionMilitaire;
                    lectures = 2;
                }
                break;
            case menuRecherches:
                if (c == "0") suivant = menuPrincipal;
                if (chiffre && c[0] >= '1' && c[0] <= '3') lectures = 2;
                break;
            case menuFinances:
                if (c == "0") suivant = menuPrincipal;
                if (chiffre && c[0] >= '1' && c[0] <= '7') lectures = 2;
                break;
        }
        if (finDeTour) {
            // The defeats of the turn, in their order, each shown and waited for.
            std::vector<std::size_t> causes;
            if (e.orDispo < 0) causes.push_back(reponseDette);
            if (e.workPT <= 0) causes.push_back(reponseTravailleurs);
            if (e.bonheur < 0) causes.push_back(reponseDepression);
            lectures = 1 + static_cast<int>(causes.size());
            suivant = causes.empty() ? menuPrincipal : menuInitial;
            attendu(vues_ == causes,
                    "les écrans de défaite ne montrent pas les causes du tour dans leur ordre");
            if (!causes.empty()) {
                ++bilan.defaites;
                for (const std::size_t r : causes) {
                    ++bilan.causes[r - reponseDette];
                }
            }
        }
        attendu(*apres == suivant, "l'écran suivant est « " + e.menu + " » au lieu de « " +
                                       tables.menuList[suivant] + " »");
        egal(lecturesEcran, lectures, "le nombre de lignes lues");

        if (ecranEnCours == menuInitial && c == "1") {
            partieEnCours = true;
            toursDansLaPartie = 0;
            ++bilan.parties;
        }
        if (ecranEnCours == menuInitial && c == "2") ++bilan.sorties;
        if (ecranEnCours == menuPrincipal && c == "0") ++bilan.abandons;
        if (!partieEnCours) {
            return;
        }
        if (finDeTour) {
            ++toursDansLaPartie;
            ++bilan.finsDeTour;
            verifierFinDeTour(avant);
        }
        verifierOrdre(avant);
        verifierRegles();

        bilan.tourMax = std::max(bilan.tourMax, e.tour);
        bilan.nivMax = std::max(bilan.nivMax, e.niv);
        bilan.popMax = std::max(bilan.popMax, e.pop);
        bilan.nivConstructionsMax = std::max(bilan.nivConstructionsMax, e.nivConstructions);
        for (std::size_t i = 0; i < recherches.size(); ++i) {
            bilan.rechercheMax[i] = std::max(bilan.rechercheMax[i], e.*(recherches[i].first));
        }
    }

    // What holds between the fields of a game, after any screen.
    void verifierRegles() {
        const etatPartie& e = etat;
        std::int64_t somme = 0;
        for (const auto& [niveau, nom] : niveaux) {
            attendu(e.*niveau >= 0 && e.*niveau <= 3,
                    "le niveau de " + std::string(nom) + " vaut " + std::to_string(e.*niveau));
            somme += e.*niveau;
        }
        attendu(e.etable <= e.ferme, "l'étable (" + std::to_string(e.etable) +
                                         ") dépasse la ferme (" + std::to_string(e.ferme) + ")");
        egal(e.nivConstructions, somme, "nivConstructions");
        attendu(e.nivConstructions <= e.niv, "nivConstructions (" +
                                                 std::to_string(e.nivConstructions) +
                                                 ") dépasse niv (" + std::to_string(e.niv) + ")");
        attendu(e.niv <= e.nivConstructions + 2,
                "niv (" + std::to_string(e.niv) + ") a grandi sans bâtiment");
        egal(e.workMax,
             tables.workMaxList[static_cast<std::size_t>(std::clamp(e.nivConstructions, 0, 24))],
             "workMax");
        egal(e.taxePT, 10 * std::int64_t{e.nivConstructions}, "taxePT");
        egal(e.foodPT, std::int64_t{e.pop} + 1 + e.ferme + e.etable, "foodPT");
        for (const auto& [niveau, nom] : recherches) {
            attendu(
                e.*niveau >= 0 && e.*niveau <= 5,
                "la recherche " + std::string(nom) + " est au niveau " + std::to_string(e.*niveau));
        }
        egal(e.bonheurSupp, e.bonheurBonus, "bonheurSupp");
        attendu(e.condFermeNiv3 == (e.ressourcesBonus == 5),
                "condFermeNiv3 ne suit pas ressourcesBonus");
        egal(e.prixSoldat, 10 - std::int64_t{e.solde}, "prixSoldat");
        egal(e.prixCanon, 50 - 5 * std::int64_t{e.solde}, "prixCanon");
        egal(e.prixCavalerie, 100 - 10 * std::int64_t{e.solde}, "prixCavalerie");

        const bool construit = e.qConstruction == enConstruction;
        attendu(construit || e.qConstruction == libre,
                "qConstruction vaut « " + lisible(e.qConstruction) + " »");
        attendu(
            !construit || std::any_of(niveaux.begin(), niveaux.end(),
                                      [&](const auto& n) { return n.second == e.bConstruction; }),
            "bConstruction vaut « " + lisible(e.bConstruction) + " » pendant une construction");
        attendu(
            e.work >= 0 && e.work < e.workMax,
            "work (" + std::to_string(e.work) + ") hors de 0.." + std::to_string(e.workMax - 1));
        attendu(construit || e.work == 0, "du travail reste sans construction");
        const bool cherche = e.qRecherche != sansRecherche;
        attendu(!cherche || std::any_of(recherches.begin(), recherches.end(),
                                        [&](const auto& r) { return r.second == e.qRecherche; }),
                "qRecherche vaut « " + lisible(e.qRecherche) + " »");
        attendu(!cherche || (e.tourAvantFinRecherche >= 1 && e.tourAvantFinRecherche <= 50),
                "la recherche finit dans " + std::to_string(e.tourAvantFinRecherche) + " tours");

        attendu(e.taxeHab >= 1 && e.taxeHab <= 7, "taxeHab vaut " + std::to_string(e.taxeHab));
        egal(e.bonheurTaxe, 4 - std::int64_t{e.taxeHab}, "bonheurTaxe");
        attendu(e.bonheur <= 100, "bonheur vaut " + std::to_string(e.bonheur));
        attendu(e.croissance > 0 || e.croissance == -1 || e.croissance == -2,
                "croissance vaut " + std::to_string(e.croissance));
        attendu(e.croissanceOK >= 0 && e.croissanceOK <= e.nivConstructions,
                "croissanceOK vaut " + std::to_string(e.croissanceOK));
        attendu(e.pop >= 1, "pop vaut " + std::to_string(e.pop));

        for (const auto& [nom, valeur] :
             std::initializer_list<std::pair<std::string_view, std::int32_t>>{
                 {"bois", e.bois},
                 {"pierre", e.pierre},
                 {"charbon", e.charbon},
                 {"ptsScience", e.ptsScience},
                 {"ptsRecrut", e.ptsRecrut},
                 {"food", e.food},
                 {"troupesPT", e.troupesPT},
                 {"nbSoldats", e.nbSoldats},
                 {"nbCanons", e.nbCanons},
                 {"nbCavalerie", e.nbCavalerie}}) {
            attendu(valeur >= 0,
                    std::string(nom) + " est négatif (" + std::to_string(valeur) + ")");
        }
        egal(e.ptsRecrut, e.food / 4, "ptsRecrut");
        attendu(e.food <= e.foodMax, "food (" + std::to_string(e.food) + ") dépasse foodMax (" +
                                         std::to_string(e.foodMax) + ")");
        if (toursDansLaPartie > 0) {
            egal(e.foodMax, tables.foodMaxList[static_cast<std::size_t>(std::clamp(e.ferme, 0, 3))],
                 "foodMax");
        }
        if (e.menu != tables.menuList[menuInitial]) {  // a game still going on
            attendu(e.orDispo >= 0,
                    "orDispo est négatif (" + std::to_string(e.orDispo) + ") en cours de partie");
            attendu(e.bonheur >= 0,
                    "bonheur est négatif (" + std::to_string(e.bonheur) + ") en cours de partie");
            attendu(e.workPT >= 1,
                    "workPT vaut " + std::to_string(e.workPT) + " en cours de partie");
        }
        attendu(e.attack == 0 ||
                    (e.menu == tables.menuList[menuCombat] && (e.attack == 1 || e.attack == 2)),
                "attack vaut " + std::to_string(e.attack) + " sur l'écran « " + e.menu + " »");
    }

    // The end of turn, against the state before it.
    void verifierFinDeTour(const etatPartie& a) {
        const etatPartie& e = etat;
        egal(e.tour, std::int64_t{a.tour} + 1, "tour");
        egal(e.pop, std::int64_t{a.pop} + e.nivConstructions, "pop");
        egal(e.orPT, std::int64_t{e.taxeHab} * e.pop + 3 * std::int64_t{e.marche} - e.taxePT,
             "orPT");
        egal(e.orDispo, std::int64_t{a.orDispo} + e.orPT, "orDispo");
        egal(e.food,
             std::min<std::int64_t>(std::int64_t{a.food} + 1 + e.ferme + e.etable, e.foodMax),
             "food");
        egal(e.bois, std::int64_t{a.bois} + e.ferme + e.ressourcesBonus, "bois");
        egal(e.pierre, std::int64_t{a.pierre} + e.carriere + e.ressourcesBonus, "pierre");
        egal(e.charbon, std::int64_t{a.charbon} + e.mine + e.ressourcesBonus, "charbon");
        egal(e.workPT_bonheur, travailDuBonheur(a.bonheur), "workPT_bonheur");
        egal(e.workPT, 1 + std::int64_t{e.workPT_carriere} + e.workPT_mine + e.workPT_bonheur,
             "workPT");
        egal(e.troupesPT, e.caserne >= 1 ? 2 + 2 * e.caserne : a.troupesPT, "troupesPT");
        // Each level brings science, but not the last growth, that of the 24 building levels.
        const bool derniere = e.croissance == -2 && a.croissance != -2;
        egal(e.ptsScience,
             a.ptsScience + (!derniere && e.niv == a.niv + 1 ? 5 * std::int64_t{e.niv} : 0),
             "ptsScience");

        // At most one level more, that of the building under construction, and the slot freed.
        std::int64_t gagnes = 0;
        for (const auto& [niveau, nom] : niveaux) {
            const std::int64_t d = std::int64_t{e.*niveau} - a.*niveau;
            gagnes += d;
            attendu(
                d == 0 || (d == 1 && nom == a.bConstruction && a.qConstruction == enConstruction),
                "le niveau de " + std::string(nom) + " passe de " + std::to_string(a.*niveau) +
                    " à " + std::to_string(e.*niveau));
        }
        if (gagnes == 1) {
            ++bilan.constructions;
            attendu(e.qConstruction == libre && e.work == 0,
                    "la construction finie n'a pas libéré sa place");
        }
        // The research counts its turns down; on the last one its level rises and the slot is free.
        const bool cherchait = a.qRecherche != sansRecherche;
        for (const auto& [niveau, nom] : recherches) {
            const bool finie = cherchait && a.tourAvantFinRecherche == 1 && nom == a.qRecherche;
            egal(e.*niveau, a.*niveau + (finie ? 1 : 0),
                 "le niveau de la recherche " + std::string(nom));
            if (finie) {
                ++bilan.recherches;
            }
        }
        if (cherchait) {
            egal(e.tourAvantFinRecherche, std::int64_t{a.tourAvantFinRecherche} - 1,
                 "tourAvantFinRecherche");
            attendu((e.qRecherche == sansRecherche) == (a.tourAvantFinRecherche == 1),
                    "la recherche ne finit pas à son dernier tour");
        }
    }

    // An order accepted on a screen does exactly what it says; a refused one nothing.
    void verifierOrdre(const etatPartie& a) {
        const etatPartie& e = etat;
        const std::string& c = choix;
        if (c.size() != 1) {
            return;
        }
        const auto option = static_cast<std::size_t>(c[0] - '1');
        switch (ecranEnCours) {
            case menuGestionCapitale: {
                if (option >= niveaux.size()) return;
                const bool lancee = a.qConstruction == libre && e.qConstruction == enConstruction;
                const std::int64_t cout =
                    lancee ? 10 * (std::int64_t{a.*(niveaux[option].first)} + 1) : 0;
                egal(e.bois, a.bois - cout, "bois");
                egal(e.pierre, a.pierre - cout, "pierre");
                egal(e.charbon, a.charbon - cout, "charbon");
                attendu(!lancee || e.bConstruction == niveaux[option].second,
                        "la construction lancée est « " + e.bConstruction + " »");
                attendu(lancee == vue(reponseConstructionLancee),
                        "« Construction lancée ! » ne répond pas à une construction lancée");
                attendu(lancee || e.qConstruction == a.qConstruction,
                        "une construction refusée a changé la place");
                break;
            }
            case menuGestionMilitaire: {
                if (option > 2) return;
                struct sorte {
                    std::int32_t etatPartie::*nombre;
                    std::int32_t etatPartie::*prix;
                    std::int64_t points;
                };
                constexpr std::array<sorte, 3> sortes = {
                    {{&etatPartie::nbSoldats, &etatPartie::prixSoldat, 1},
                     {&etatPartie::nbCanons, &etatPartie::prixCanon, 2},
                     {&etatPartie::nbCavalerie, &etatPartie::prixCavalerie, 3}}};
                const sorte& s = sortes[option];
                const std::int64_t r = std::int64_t{e.*(s.nombre)} - a.*(s.nombre);
                attendu(r == 0 || r == 1, "le recrutement ajoute " + std::to_string(r) + " unités");
                egal(e.ptsRecrut, a.ptsRecrut - r * s.points, "ptsRecrut");
                egal(e.food, a.food - r * 4 * s.points, "food");
                egal(e.troupesPT, a.troupesPT - r, "troupesPT");
                egal(e.orDispo, a.orDispo - r * (a.*(s.prix)), "orDispo");
                bilan.recrues += static_cast<std::uint64_t>(r == 1);
                break;
            }
            case menuCombat:
                if (c == "1") {
                    ++bilan.combats;
                    const bool gagne = e.orDispo >= std::int64_t{a.orDispo} + 50 &&
                                       e.orDispo <= std::int64_t{a.orDispo} + 199;
                    attendu(gagne || e.orDispo == a.orDispo - a.orDispo / 10,
                            "le combat change l'or de " + std::to_string(a.orDispo) + " en " +
                                std::to_string(e.orDispo));
                } else if (c == "2") {
                    ++bilan.fuites;
                    egal(e.orDispo, a.orDispo - a.orDispo / 20, "orDispo après la fuite");
                }
                break;
            case menuRecherches: {
                if (option >= recherches.size()) return;
                const bool lancee = a.qRecherche == sansRecherche && e.qRecherche != sansRecherche;
                const std::int64_t prix = std::int64_t{a.*(recherches[option].first)} + 1;
                egal(e.ptsScience, a.ptsScience - (lancee ? prix : 0), "ptsScience");
                attendu(!lancee || (e.qRecherche == recherches[option].second &&
                                    e.tourAvantFinRecherche == 10 * prix),
                        "la recherche lancée est « " + e.qRecherche + " » pour " +
                            std::to_string(e.tourAvantFinRecherche) + " tours");
                attendu(lancee == vue(reponseRechercheLancee),
                        "« Recherche lancée ! » ne répond pas à une recherche lancée");
                break;
            }
            case menuFinances:
                if (option < 7) egal(e.taxeHab, static_cast<std::int64_t>(option) + 1, "taxeHab");
                break;
            case menuSelection: {
                constexpr std::array<std::pair<std::string_view, std::string_view>, 5> races = {
                    {{"Donskoi", "Donskoier"},
                     {"Toyger", "Toygerin"},
                     {"Main Coon", "MainCooner"},
                     {"Munchkin", "Munchkinois"},
                     {"Bengal", "Bengalois"}}};
                if (option < races.size()) {
                    attendu(e.civil == races[option].first && e.ville == races[option].second,
                            "la race choisie donne « " + e.civil + " » et « " + e.ville + " »");
                }
                break;
            }
            default: break;
        }
    }

    Source source_;
    Graine graine_;
    std::uint64_t reseeds_ = 0;
    Entree tampon_;
    std::istream entree_;
    std::vector<std::size_t> vues_;  // the answers shown during this screen, in order
};

// A mix of 64 bits, for seeds.
inline std::uint64_t melange(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Plays the bytes as typed lines, split after each LF, from the title screen until they run
// out; "2" on the title starts again rather than ending. The seed of each reseed is fixed,
// so the same bytes always play the same games.
inline Bilan jouerOctets(std::string_view octets, std::vector<std::string>* violations = nullptr) {
    std::size_t position = 0;
    Banc banc(
        [&](const Banc&) -> std::optional<std::string> {
            if (position >= octets.size()) {
                return std::nullopt;
            }
            const std::size_t fin = octets.find('\n', position);
            const std::size_t n =
                (fin == std::string_view::npos ? octets.size() : fin + 1) - position;
            std::string ligne(octets.substr(position, n));
            position += n;
            return ligne;
        },
        [](std::uint64_t k) { return static_cast<std::uint32_t>(melange(k)); });
    while (banc.violations.empty() && banc.jouerEcran()) {
        banc.etat.jouer = true;
    }
    if (violations != nullptr) {
        *violations = banc.violations;
    }
    return banc.bilan;
}

}  // namespace jeuAleatoire
