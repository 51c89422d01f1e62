// The defeat screen: the banner, the cause typed out, a wait, then back to the title.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/GestionEcran.h"
#include "display/supplements.h"
#include "game/principal.h"
#include "game/sauvegarde.h"

void perdu(const std::string& cause, std::string& menu, const tabMenuList& menuList) {
    constexpr std::array<std::string_view, 6> banniere = {
        R"( ______            _         _ )", R"( | ___ \          | |       | |)",
        R"( | |_/ /__ _ __ __| |_   _  | |)", R"( |  __/ _ \ '__/ _` | | | | | |)",
        R"( | | |  __/ | | (_| | |_| | |_|)", R"( \_|  \___|_|  \__,_|\__,_| (_))"};

    // A lost game is over: it can no longer be resumed, even if the program ends here.
    oublierLaPartie();
    effacerEcran();
    deplacerCurseurXY(45, 10);
    nommerDessin("Perdu !");
    for (std::size_t k = 0; k < banniere.size(); ++k) {
        texteA(45, static_cast<std::int32_t>(10 + k), banniere[k]);
        attendre(k + 1 < banniere.size() ? 80 : 1000);
    }
    const std::string phrase7 = std::string(motifDeDefaite) + cause;
    deplacerCurseurXY(35, 25);
    ecriture(phrase7, 60);
    attendreEntree();
    menu = menuList[menuInitial];
}
