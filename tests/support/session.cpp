#include "session.h"

#include <istream>
#include <stdexcept>
#include <string_view>
#include <utility>

// Hands the game one scripted line at a time, and takes a picture of the screen each time
// the game asks for one.
class Session::EntreeScriptee : public std::streambuf {
public:
    explicit EntreeScriptee(Session& s) : session_(s) {}

protected:
    int_type underflow() override {
        if (session_.lignes_.empty()) {
            return traits_type::eof();
        }
        session_.ecrans.push_back(session_.ecran.texte());
        session_.journal.push_back(evenement::lecture);
        courante_ = session_.lignes_.front() + "\n";
        session_.lignes_.pop_front();
        if (session_.echo_) {
            session_.ecran.ecrire(courante_.substr(0, courante_.size() - 1) + "\r\n");
        }
        setg(courante_.data(), courante_.data(), courante_.data() + courante_.size());
        return traits_type::to_int_type(courante_[0]);
    }

private:
    Session& session_;
    std::string courante_;
};

Session::Session(std::vector<std::string> lignes, bool terminal)
    : lignes_(lignes.begin(), lignes.end()),
      tampon_(std::make_unique<EntreeScriptee>(*this)),
      entree_(std::make_unique<std::istream>(tampon_.get())) {
    plateformeConsole p;
    p.entree = entree_.get();
    p.envoyer = [this](std::string_view octets) {
        sortie += octets;
        ecritures.emplace_back(octets);
        journal.push_back(evenement::ecriture);
        ecran.ecrire(octets);
        return true;
    };
    p.dormir = [this](std::int32_t ms) {
        pauses.push_back(ms);
        journal.push_back(evenement::pause);
    };
    p.graine = [this] {
        ++reseeds;
        return 42U;
    };
    p.tirage = [this](std::int32_t n) {
        tiragesDemandes.push_back(n);
        if (tirages_.empty()) {
            return std::uniform_int_distribution<std::int32_t>(0, n - 1)(generateur_);
        }
        const std::int32_t v = tirages_.front();
        tirages_.pop_front();
        if (v < 0 || v >= n) {
            throw std::logic_error("tirage scripté hors de 0.." + std::to_string(n - 1));
        }
        return v;
    };
    p.terminer = [](std::string_view message) { throw FinDeSession{std::string(message)}; };
    p.taille = [this] { return taille_; };
    p.evenements = [this] { return std::exchange(evenements_, 0U); };
    // Without the echo, the line was typed ahead: the terminal shows nothing of it.
    p.debutSaisie = [this] { return !echo_; };
    p.terminal = terminal;
    installerPlateforme(std::move(p));
}

plateformeConsole plateformeMuette() {
    plateformeConsole p;
    p.envoyer = [](std::string_view) { return true; };
    p.dormir = [](std::int32_t) {};
    p.graine = [] { return 1U; };
    p.terminer = [](std::string_view message) { throw FinDeSession{std::string(message)}; };
    return p;
}

Session::~Session() { installerPlateforme(plateformeMuette()); }

void Session::ajouterLignes(const std::vector<std::string>& lignes) {
    lignes_.insert(lignes_.end(), lignes.begin(), lignes.end());
    // A stream that met the end of the script reads again once lines come.
    entree_->clear();
}

void Session::ajouterTirages(const std::vector<std::int32_t>& valeurs) {
    tirages_.insert(tirages_.end(), valeurs.begin(), valeurs.end());
}
