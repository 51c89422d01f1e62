// The game's texts where the layout of each screen puts them, for the tests of every layer
// that look at the same screen: the title, the choice of breed, the capital's panel of a new
// game, the buildings' options and the defeat banner.
#pragma once

#include <string>
#include <vector>

#include "maquette.h"

// The title's texts, from the welcome to the prompt.
inline const std::vector<TexteEnPlace> textesDuTitre = {
    {25, 12, "Bienvenue dans Orvonia 0 ! Un jeu qui se passe dans un univers irréel. "},
    {55, 14, "En Bref : "},
    {33, 16, "Vous vous réveillez dans la forêt, près d'une rivière."},
    {3, 17,
     "Alors que vous ne vous savez plus qui vous êtes, vous entendez des cris. Vous voyez votre "
     "reflet dans la rivière,"},
    {17, 18,
     "vous êtes un chat !  Et les ennemis qui attaque les villages voisins sont des chiens !"},
    {7, 19,
     "Choisissez votre civilisation de chat et combattez ces chiens tout en prenant soin de "
     "votre civilisation."},
    {10, 23, "1 - Débuter une nouvelle partie"},
    {10, 24, "2 - Quitter"},
    {0, 28, "Choix :"},
    {0, 29, "> "},
};

// The breed story as it is typed, the question in its frame and the line before the breeds.
inline const std::string histoireDeLaRace =
    "Vous avez perdu la mémoire, vous vous demandez ce qu'il vous arrive alors que des chiens "
    "sauvages sont sur le point de vous attaquez... Une voix dans votre tête vous dit...";
inline const std::string questionDeLaRace = "Vous êtes un chat, mais lequel ? ";
inline const std::string refletDeLaRace = "Vous voyez votre reflet dans la rivière :";
// The choice of breed once the story is told: the story from (1, 3), wrapped onto row 4 at
// the last column, the question, the reflection, the five breeds and the prompt.
std::vector<TexteEnPlace> textesDuChoixDeLaRace();

// The three stocks, and their line on row 12 of the capital's panel.
struct Stocks {
    int bois = 0;
    int charbon = 0;
    int pierre = 0;
};
std::string ligneDesStocks(const Stocks& s);
// The capital's panel of a new game, every text of it.
std::vector<TexteEnPlace> panneauNouvellePartie(const std::string& civil, const std::string& ville,
                                                const Stocks& s);

// The buildings screen's nine options, rows 16 to 24.
inline const std::vector<TexteEnPlace> optionsDesBatiments = {
    {2, 16, "1 - Construire la ferme"},    {2, 17, "2 - Construire la mine"},
    {2, 18, "3 - Construire la carrière"}, {2, 19, "4 - Construire la caserne"},
    {2, 20, "5 - Construire l'étable"},    {2, 21, "6 - Construire le marché"},
    {2, 22, "7 - Construire un parc"},     {2, 23, "8 - Construire la bibliothèque"},
    {2, 24, "0 - Retour au menu"},
};

// The defeat banner's six lines, drawn from column 45 of row 10 on.
inline const std::vector<std::string> banniereDeDefaite = {
    R"( ______            _         _ )", R"( | ___ \          | |       | |)",
    R"( | |_/ /__ _ __ __| |_   _  | |)", R"( |  __/ _ \ '__/ _` | | | | | |)",
    R"( | | |  __/ | | (_| | |_| | |_|)", R"( \_|  \___|_|  \__,_|\__,_| (_))"};
