/*
 * Runs a program in a tmux server of its own, types at it and reads its screen back. Every
 * exchange is a tmux command line run through the shell, and nothing is kept between calls but the
 * server's socket name and the pid file's path. A capture is replayed into an EcranVirtuel, on
 * which the conditions further down are tested until one holds or a delay runs out. Input is sent
 * without waiting for its effect, so a test waits for a screen, types, then waits for the next
 * one.
 */
#include "tmux.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

#include "maquette.h"

namespace {

// Only the command's standard output comes back: its exit status is dropped, and a failed popen
// gives an empty string too. Callers therefore see a failure as missing text.
std::string executer(const std::string& commande) {
    std::string sortie;
    FILE* f = ::popen(commande.c_str(), "r");
    if (f == nullptr) {
        return sortie;
    }
    std::array<char, 4096> tampon{};
    std::size_t n = 0;
    while ((n = std::fread(tampon.data(), 1, tampon.size(), f)) > 0) {
        sortie.append(tampon.data(), n);
    }
    ::pclose(f);
    return sortie;
}

// The process id separates test processes running at once, the counter separates the terminals of
// one process, and the clock separates runs that happen to get the same process id.
std::string nomUnique() {
    static std::atomic<int> compteur{0};
    return "orvo-test-" + std::to_string(::getpid()) + "-" + std::to_string(++compteur) + "-" +
           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

Tmux::Tmux(const std::string& programme, const OptionsTmux& options)
    : socket_(nomUnique()), fichierPid_("/tmp/" + socket_ + ".pid") {
    // The inner sh writes its own process id, then exec puts the program in its place under that
    // same id, so the file names the program itself and not a shell around it. Here "orvo" is $0,
    // the pid file $1 and the program $2. The outer shell then prints the status, for instance
    // "FIN 0".
    const std::string lancement = R"(sh -c 'echo $$ > "$1"; exec "$2"' orvo )" + cite(fichierPid_) +
                                  " " + cite(programme) + R"(; printf 'FIN %s\n' "$?")";
    const std::string donnees = options.donnees.empty() ? std::string("ORVO_SANS_SAUVEGARDE=1")
                                                        : "XDG_DATA_HOME=" + cite(options.donnees) +
                                                              " HOME=" + cite(options.donnees);
    const std::string fenetre = "-f /dev/null new-session -d -s jeu -x " +
                                std::to_string(options.colonnes) + " -y " +
                                std::to_string(options.lignes) + " ";
    if (options.shellInteractif) {
        // The shell's prompt is "$ " in its default colours; the program is typed at it and
        // runs as the shell's own job, as when a player starts it.
        tmux(fenetre + cite("env -u ORVO_SANS_SAUVEGARDE " + donnees +
                            " PS1='$ ' HISTFILE=/dev/null bash --norc --noprofile -i"));
        // Typing waits for the prompt, so that the line goes to a shell ready to read it. Nothing
        // in this mode writes the pid file, so pid() would wait its ten seconds and fail.
        attendreEcran([](const EcranVirtuel& e) { return e.ligne(0) == "$"; });
        taper(programme);
        return;
    }
    // The shell survives a Ctrl-C or a Ctrl-\ (its trap), the program starts with both at their
    // default; a program killed by Ctrl-\ leaves no core file behind.
    const std::string script = "trap : INT QUIT; ulimit -c 0; unset ORVO_SANS_SAUVEGARDE; export " +
                               donnees + "; " + lancement + "; exec sleep 3600";
    // Quoted twice because two shells read it: the one popen starts takes off the outer quotes,
    // the one tmux starts takes off the inner ones. The final sleep keeps the pane open, so the
    // FIN line can still be captured after the program has ended.
    tmux(fenetre + cite("sh -c " + cite(script)));
}

Tmux::~Tmux() {
    tmux("kill-server");
    std::remove(fichierPid_.c_str());
}

std::string Tmux::tmux(const std::string& arguments) const {
    // The server's panes take its environment: the screen-reader mode only when a test asks.
    return executer("env -u ORVO_LECTEUR_ECRAN tmux -L " + socket_ + " " + arguments +
                    " 2>/dev/null");
}

std::vector<std::string> Tmux::capturer(bool couleurs) const {
    std::istringstream flux(
        tmux(std::string("capture-pane -p ") + (couleurs ? "-e " : "") + "-t jeu"));
    std::vector<std::string> lignes;
    std::string ligne;
    while (std::getline(flux, ligne)) {
        lignes.push_back(ligne);
    }
    // Callers always get 31 rows: a shorter or failed capture is filled up with empty ones, and
    // rows beyond the 31st of a taller window are dropped.
    lignes.resize(31);
    return lignes;
}

// Captures with the colour sequences and replays them, so that cells can be asked for their
// colours. Cursor addresses count from 1: row 0 is written at "1;1".
std::unique_ptr<EcranVirtuel> Tmux::ecran() const {
    const std::vector<std::string> lignes = capturer(true);
    auto e = std::make_unique<EcranVirtuel>();
    for (std::size_t y = 0; y < lignes.size(); ++y) {
        // Each row from its first cell, as tmux gave it; no line feed after the last one.
        e->ecrire("\x1b[" + std::to_string(y + 1) + ";1H");
        e->ecrire(lignes[y]);
    }
    return e;
}

// Never returns null: when the delay runs out it records a failure that does not stop the test and
// hands back the last screen seen. Callers go on with that screen.
std::unique_ptr<EcranVirtuel> Tmux::attendreEcran(
    const std::function<bool(const EcranVirtuel&)>& condition,
    std::chrono::milliseconds delai) const {
    const auto fin = std::chrono::steady_clock::now() + delai;
    std::unique_ptr<EcranVirtuel> e = ecran();
    while (!condition(*e)) {
        // The time is looked at only after the condition has failed, so even a zero delay tests
        // one capture, and a screen that fits is accepted however late it was taken.
        if (std::chrono::steady_clock::now() >= fin) {
            ADD_FAILURE() << "l'écran attendu n'est pas venu :\n" << e->texte();
            return e;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        e = ecran();
    }
    return e;
}

void Tmux::attendreTexte(const std::string& texte, std::chrono::milliseconds delai) const {
    attendreEcran([&](const EcranVirtuel& e) { return ligneDe(e, texte) >= 0; }, delai);
}

// An empty line sends Enter alone, which is how a "Taper entrer pour continuer" screen is passed.
void Tmux::taper(const std::string& ligne) const {
    saisir(ligne);
    touche("Enter");
}

void Tmux::saisir(const std::string& texte) const {
    if (!texte.empty()) {
        // With -l the text is typed letter by letter; without it, a text such as "Enter" would be
        // taken as the name of a key.
        tmux("send-keys -t jeu -l " + cite(texte));
    }
}

void Tmux::coller(const std::string& texte) const {
    const std::string fichier = "/tmp/" + socket_ + ".coller";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // tmux loads it.
    std::ofstream(fichier, std::ios::binary) << texte;
    tmux("load-buffer -b orvo " + cite(fichier));
    // -p adds the bracketed paste marks if the program has asked for them, and -d deletes the
    // buffer once pasted.
    tmux("paste-buffer -p -d -b orvo -t jeu");
    std::remove(fichier.c_str());
}

// The name reaches the shell unquoted, so a key holding a character special to it must come
// already quoted, as 'C-\' does.
void Tmux::touche(const std::string& nom) const { tmux("send-keys -t jeu " + nom); }

void Tmux::envoyerOctets(const std::string& octets) const {
    std::string hexa;
    for (const char c : octets) {
        constexpr std::string_view chiffres = "0123456789abcdef";
        // A plain char may be negative from 0x80 up, which would index outside the digits. Byte
        // 0xc3 gives 12 and 3, hence " c3".
        const auto o = static_cast<unsigned char>(c);
        hexa += ' ';
        hexa += chiffres[o >> 4];
        hexa += chiffres[o & 0x0F];
    }
    if (!hexa.empty()) {
        tmux("send-keys -t jeu -H" + hexa);
    }
}

void Tmux::redimensionner(int colonnes, int lignes) const {
    tmux("resize-window -t jeu -x " + std::to_string(colonnes) + " -y " + std::to_string(lignes));
}

void Tmux::effacerDerriereLeProgramme() const {
    {
        // Writes straight to the pane's terminal device, so the program is not told that its
        // screen was wiped. The inner block closes the stream, which flushes it, before the wait
        // for an empty screen begins.
        std::ofstream terminal(format("#{pane_tty}"));
        terminal << "\x1b[H\x1b[2J";
    }
    attendreEcran([](const EcranVirtuel& e) {
        for (int y = 0; y < EcranVirtuel::lignes; ++y) {
            if (!e.ligne(y).empty()) {
                return false;
            }
        }
        return true;
    });
}

int Tmux::attendreFin(std::chrono::milliseconds delai) const {
    const std::unique_ptr<EcranVirtuel> e =
        attendreEcran([](const EcranVirtuel& s) { return ligneDeFin(s) >= 0; }, delai);
    const int y = ligneDeFin(*e);
    // Skips the four characters of "FIN ": "FIN 130" gives 130. On a timeout the result is -1,
    // with the failure already recorded by attendreEcran.
    return y < 0 ? -1 : std::stoi(e->ligne(y).substr(4));
}

pid_t Tmux::pid() const {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < fin) {
        std::ifstream f(fichierPid_);
        pid_t p = 0;
        // The file may not exist yet, or be created but still empty; both fail here and are tried
        // again. The id is written just before the exec, so having it does not prove the program
        // has started: wait for one of its screens before sending a signal.
        if (f >> p && p > 0) {
            return p;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ADD_FAILURE() << "le programme n'a pas démarré";
    return -1;
}

std::string Tmux::format(const std::string& f) const {
    std::string r = tmux("display-message -p -t jeu " + cite(f));
    while (!r.empty() && (r.back() == '\n' || r.back() == '\r')) {
        r.pop_back();
    }
    return r;
}

// The leading "0" makes an empty answer read as 0 instead of making stoi throw; "029" is still 29.
int Tmux::curseurX() const { return std::stoi("0" + format("#{cursor_x}")); }
int Tmux::curseurY() const { return std::stoi("0" + format("#{cursor_y}")); }
bool Tmux::curseurVisible() const { return format("#{cursor_flag}") == "1"; }

// Within single quotes the shell treats no character specially but the quote itself, which is
// closed, escaped and reopened: l'eau becomes 'l'\''eau'.
std::string cite(const std::string& s) {
    std::string r = "'";
    for (const char c : s) {
        r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return r + "'";
}

int ligneDeFin(const EcranVirtuel& e) {
    for (int y = 0; y < EcranVirtuel::lignes; ++y) {
        const std::string l = e.ligne(y);
        // At least one digit and nothing but digits must follow, so that attendreFin can convert
        // the rest of the line.
        if (l.size() > 4 && l.compare(0, 4, "FIN ") == 0 &&
            l.find_first_not_of("0123456789", 4) == std::string::npos) {
            return y;
        }
    }
    return -1;
}

int ligneDe(const EcranVirtuel& e, const std::string& texte) {
    for (int y = 0; y < EcranVirtuel::lignes; ++y) {
        if (e.ligne(y).find(texte) != std::string::npos) {
            return y;
        }
    }
    return -1;
}

// Asks for both the menu's last choice and the prompt, so a half-drawn title is not taken as
// ready.
bool titrePret(const EcranVirtuel& e) {
    return texteEn(e, 0, 28, "Choix :") && texteEn(e, 10, 24, "2 - Quitter");
}

bool inviteDeLaRace(const EcranVirtuel& e) {
    return texteEn(e, 0, 29, "Choix :") && texteEn(e, 0, 30, "> ") &&
           texteEn(e, 3, 20, "5 - Vous ressemblez à une mini panthère -> Le Bengal");
}

namespace {

// Where the blanks that tmux left out of its capture start on row y. It captures a row up to
// its last cell written, so the blanks after it that were only erased read the terminal's
// default background, whatever colours they were erased in. The game never erases nor writes
// in the terminal's default colours (the console's tests show it with libvterm), so these are
// the only blanks that read the default.
int debutHorsCapture(const EcranVirtuel& e, int y) {
    int x = EcranVirtuel::colonnes;
    while (x > 0 && e.caractere(x - 1, y) == " " && e.couleurFond(x - 1, y) == -1) {
        --x;
    }
    return x;
}

}  // namespace

::testing::AssertionResult memesCellules(const EcranVirtuel& a, const EcranVirtuel& b, int debut,
                                         int fin) {
    for (int y = debut; y < fin; ++y) {
        // Backgrounds are compared only up to the column where either capture starts to lack its
        // blanks: with 40 and 55, columns 0 to 39.
        const int horsCapture = std::min(debutHorsCapture(a, y), debutHorsCapture(b, y));
        for (int x = 0; x < EcranVirtuel::colonnes; ++x) {
            // The text colour of a blank cannot be seen, so a difference there does not count.
            const bool blanc = a.caractere(x, y) == " ";
            if (a.caractere(x, y) != b.caractere(x, y) ||
                (!blanc && a.couleurTexte(x, y) != b.couleurTexte(x, y)) ||
                (x < horsCapture && a.couleurFond(x, y) != b.couleurFond(x, y))) {
                return ::testing::AssertionFailure()
                       << "(" << x << ", " << y << ") : « " << a.caractere(x, y) << " » "
                       << a.couleurTexte(x, y) << "/" << a.couleurFond(x, y) << " contre « "
                       << b.caractere(x, y) << " » " << b.couleurTexte(x, y) << "/"
                       << b.couleurFond(x, y) << "\n"
                       << b.texte();
            }
        }
    }
    return ::testing::AssertionSuccess();
}

Condition texteA(int x, int y, const std::string& texte) {
    // Captures by value, since the condition is often run after the text passed in, a temporary,
    // is gone.
    return [=](const EcranVirtuel& e) { return texteEn(e, x, y, texte); };
}

Condition et(const Condition& a, const Condition& b) {
    return [=](const EcranVirtuel& e) { return a(e) && b(e); };
}

bool inviteMenu(const EcranVirtuel& e) {
    return texteEn(e, 0, 29, "Choix :") && texteEn(e, 0, 30, "> ");
}

bool menuPret(const EcranVirtuel& e) {
    return inviteMenu(e) && texteEn(e, 2, 22, "0 - Quitter la partie");
}

bool financesPretes(const EcranVirtuel& e) {
    return inviteMenu(e) && texteEn(e, 55, 4, "Les Finances");
}

// Expects the race prompt to be on screen already.
std::unique_ptr<EcranVirtuel> choisirLeMainCoon(const Tmux& t) {
    t.taper("3");
    std::unique_ptr<EcranVirtuel> e =
        t.attendreEcran(texteA(0, 29, "Taper entrer pour continuer"), std::chrono::seconds(15));
    EXPECT_TRUE(textesEn(*e, {{17, 13,
                               "La mémoire vous revient... vous êtes le dirigeant de la "
                               "civilisation des Main Coons"}}));
    EXPECT_TRUE(cadreEn(*e, 9, 11, 110, 15, glyphesDoubles));
    return e;
}

// Each answer is typed only once its prompt shows. The race prompt gets 30 seconds because the
// story is typed out before it.
std::unique_ptr<EcranVirtuel> jusquAuMenu(const Tmux& t) {
    t.attendreEcran(titrePret);
    t.taper("1");
    t.attendreEcran(inviteDeLaRace, std::chrono::seconds(30));
    t.taper("1");
    t.attendreEcran(texteA(0, 29, "Taper entrer pour continuer"), std::chrono::seconds(15));
    t.taper("");
    return t.attendreEcran(menuPret);
}
