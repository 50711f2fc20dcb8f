// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The real nolvara-moteur program: one answer per line over a pipe, answered before the next
// line is written, the exit status, standard streams that fail, and thousands of hostile lines.
#include "tests/moteur/hostile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <poll.h>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace nolvara::moteur::test {
namespace {

using json = nlohmann::json;

const char* const kMoteur = NOLVARA_MOTEUR_CHEMIN;

// Guards against a hang: a test fails rather than waits forever for an answer.
constexpr int kGardeMs = 120'000;

// The program running with both ends of its standard streams in our hands.
class Moteur {
public:
    explicit Moteur(std::vector<std::string> args = {}) {
        int entree[2], sortie[2];
        if (pipe(entree) != 0 || pipe(sortie) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, entree[0], 0);
        posix_spawn_file_actions_adddup2(&actions, sortie[1], 1);
        posix_spawn_file_actions_addclose(&actions, entree[1]);
        posix_spawn_file_actions_addclose(&actions, sortie[0]);
        std::vector<char*> argv{const_cast<char*>(kMoteur)};
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int e = posix_spawn(&pid_, kMoteur, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(entree[0]);
        close(sortie[1]);
        if (e != 0) throw std::runtime_error("posix_spawn");
        ecriture_ = entree[1];
        lecture_ = sortie[0];
    }
    ~Moteur() {
        fermerEntree();
        if (lecture_ >= 0) close(lecture_);
        if (pid_ > 0) attendre();
    }

    void ecrire(const std::string& texte) {
        std::size_t fait = 0;
        while (fait < texte.size()) {
            const ssize_t n = write(ecriture_, texte.data() + fait, texte.size() - fait);
            if (n < 0 && errno == EINTR) continue;
            ASSERT_GT(n, 0);
            fait += static_cast<std::size_t>(n);
        }
    }

    void fermerEntree() {
        if (ecriture_ >= 0) close(ecriture_);
        ecriture_ = -1;
    }

    // The next line written by the program, without its newline; false at the end of its output
    // or when nothing comes within the guard.
    bool lireLigne(std::string& ligne) {
        for (;;) {
            const std::size_t fin = tampon_.find('\n');
            if (fin != std::string::npos) {
                ligne = tampon_.substr(0, fin);
                tampon_.erase(0, fin + 1);
                return true;
            }
            pollfd p{lecture_, POLLIN, 0};
            if (poll(&p, 1, kGardeMs) <= 0) return false;
            char bloc[65536];
            const ssize_t n = read(lecture_, bloc, sizeof bloc);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            tampon_.append(bloc, static_cast<std::size_t>(n));
        }
    }

    // Whatever remains of its output once it has ended.
    std::string resteDeLaSortie() {
        std::string reste = tampon_;
        tampon_.clear();
        char bloc[65536];
        for (;;) {
            const ssize_t n = read(lecture_, bloc, sizeof bloc);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            reste.append(bloc, static_cast<std::size_t>(n));
        }
        return reste;
    }

    // The exit status; -1 when the program did not exit normally.
    int attendre() {
        int statut = 0;
        while (waitpid(pid_, &statut, 0) < 0 && errno == EINTR) {}
        pid_ = -1;
        return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    }

private:
    pid_t pid_ = -1;
    int ecriture_ = -1, lecture_ = -1;
    std::string tampon_;
};

// Runs the program with `entree` as its whole standard input, read from a file so that neither
// side waits on the other; gives its output and exit status.
int executer(const std::string& entree, std::string& sortie) {
    char nom[] = "/tmp/nolvara-moteur-XXXXXX";
    const int fd = mkstemp(nom);
    if (fd < 0) return -2;
    {
        std::ofstream f(nom, std::ios::binary);
        f << entree;
    }
    close(fd);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, nom, O_RDONLY, 0);
    char sortieNom[] = "/tmp/nolvara-moteur-sortie-XXXXXX";
    const int fs = mkstemp(sortieNom);
    close(fs);
    posix_spawn_file_actions_addopen(&actions, 1, sortieNom, O_WRONLY | O_TRUNC, 0);
    char* argv[] = {const_cast<char*>(kMoteur), nullptr};
    pid_t pid = -1;
    const int e = posix_spawn(&pid, kMoteur, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int statut = 0;
    if (e == 0)
        while (waitpid(pid, &statut, 0) < 0 && errno == EINTR) {}
    std::ifstream s(sortieNom, std::ios::binary);
    std::stringstream tout;
    tout << s.rdbuf();
    sortie = tout.str();
    std::remove(nom);
    std::remove(sortieNom);
    if (e != 0) return -2;
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

std::vector<std::string> lignes(const std::string& texte) {
    std::vector<std::string> l;
    std::size_t debut = 0;
    for (std::size_t fin; (fin = texte.find('\n', debut)) != std::string::npos; debut = fin + 1)
        l.push_back(texte.substr(debut, fin - debut));
    EXPECT_EQ(debut, texte.size()) << "la sortie finit sans fin de ligne";
    return l;
}

const std::string kCoups = R"({"op":"coups","plateau":[[4,4,4,4,4,4],[4,4,4,4,4,4]],)"
                           R"("score_nord":0,"score_sud":0,"fosses":[[2,2,2,2,2,2],[1,1,1,1,1,1]],)"
                           R"("joueur":false})";
const std::string kFin = R"({"op":"finPartie","gagne":3,"score_nord":24,"score_sud":24,"manche":1,)"
                         R"("rounds_nord":0,"rounds_sud":0,"joueurQuiCommence":true})";

TEST(Binaire, RepondAChaqueLigneAvantLaSuivanteEtSortEn1SurUneErreur) {
    Moteur m;
    std::string ligne;
    m.ecrire(kCoups + "\n");
    ASSERT_TRUE(m.lireLigne(ligne)) << "pas de réponse à la première ligne, la suivante non écrite";
    EXPECT_EQ(ligne, R"({"coups":[1,2,3,4,5,6]})");

    m.ecrire("{\"op\":\"coups\"\n");
    ASSERT_TRUE(m.lireLigne(ligne));
    EXPECT_NE(json::parse(ligne).value("erreur", ""), "");

    // A line in two writes: nothing is answered before its newline.
    m.ecrire(kFin.substr(0, 20));
    m.ecrire(kFin.substr(20) + "\n");
    ASSERT_TRUE(m.lireLigne(ligne));
    EXPECT_EQ(json::parse(ligne)["messages"],
              json{"Egalité dans la manche :  24 pour Joueur 1 et Joueur 2 "});

    // The last line may lack its newline.
    m.ecrire(kCoups);
    m.fermerEntree();
    ASSERT_TRUE(m.lireLigne(ligne));
    EXPECT_EQ(ligne, R"({"coups":[1,2,3,4,5,6]})");
    EXPECT_EQ(m.resteDeLaSortie(), "");
    EXPECT_EQ(m.attendre(), 1);
}

TEST(Binaire, SortEn0QuandToutEstServi) {
    std::string sortie;
    EXPECT_EQ(executer(kCoups + "\n" + kFin + "\n" + kCoups + "\n", sortie), 0);
    EXPECT_EQ(lignes(sortie).size(), 3u);
    EXPECT_EQ(executer("", sortie), 0);
    EXPECT_EQ(sortie, "");
}

TEST(Binaire, UneLigneVideEstUneRequeteFautive) {
    std::string sortie;
    EXPECT_EQ(executer(kCoups + "\n\n" + kCoups + "\n", sortie), 1);
    const std::vector<std::string> l = lignes(sortie);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_TRUE(json::parse(l[1]).contains("erreur"));
}

TEST(Binaire, AideEtArgumentInconnu) {
    {
        Moteur m({"--help"});
        m.fermerEntree();
        const std::string texte = m.resteDeLaSortie();
        EXPECT_NE(texte.find("Requêtes"), std::string::npos);
        EXPECT_NE(texte.find("\"match\""), std::string::npos);
        EXPECT_EQ(m.attendre(), 0);
    }
    Moteur m({"--inconnu"});
    m.fermerEntree();
    EXPECT_EQ(m.resteDeLaSortie(), "");
    EXPECT_EQ(m.attendre(), 2);
}

// --- standard streams that fail ------------------------------------------------------------

// How one standard stream of the program is set up.
enum class Flux {
    Requetes,        // a file of many requests, far more than one read takes in
    Neant,           // /dev/null
    Ferme,           // closed
    Dossier,         // a directory
    Plein,           // /dev/full: every write fails with ENOSPC
    TubeSansLecteur, // a pipe whose read end is closed
};

struct CasFlux {
    const char* nom;
    std::vector<std::string> args;
    Flux entree, sortie;
    bool sigpipeIgnore;  // as a parent that ignores SIGPIPE leaves it to its children
    int statut;          // the exit status, or minus the signal that ended it
    const char* message; // a piece of what it writes on stderr; "" for nothing at all
};

void PrintTo(const CasFlux& c, std::ostream* os) {
    *os << c.nom;
}

// Ignores SIGPIPE in this process for its lifetime, so that a child started meanwhile inherits it.
class SigpipeIgnore {
public:
    SigpipeIgnore() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGPIPE, &ignore, &avant_);
    }
    ~SigpipeIgnore() { sigaction(SIGPIPE, &avant_, nullptr); }
    SigpipeIgnore(const SigpipeIgnore&) = delete;
    SigpipeIgnore& operator=(const SigpipeIgnore&) = delete;

private:
    struct sigaction avant_ {};
};

// A temporary file that goes away with its descriptor.
struct Temporaire {
    char nom[32] = "/tmp/nolvara-moteur-XXXXXX";
    int fd = mkstemp(nom);
    ~Temporaire() {
        if (fd >= 0) close(fd);
        std::remove(nom);
    }
};

struct Issue {
    int statut = -1000;       // as CasFlux::statut
    std::string erreurs;      // all of its stderr
    off_t lu = 0, taille = 0; // how far it read into its requests, of how much
};

Issue executerFlux(const CasFlux& c) {
    Issue issue;
    Temporaire requetes, erreurs;
    std::string texte;
    while (texte.size() < (std::size_t{2} << 20)) texte += kCoups + "\n";
    if (write(requetes.fd, texte.data(), texte.size()) != static_cast<ssize_t>(texte.size()))
        throw std::runtime_error("écriture des requêtes");
    lseek(requetes.fd, 0, SEEK_SET);
    issue.taille = static_cast<off_t>(texte.size());

    int tube[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const auto preparer = [&](int cible, Flux f) {
        switch (f) {
        case Flux::Requetes:
            posix_spawn_file_actions_adddup2(&actions, requetes.fd, cible);
            break;
        case Flux::Neant:
            posix_spawn_file_actions_addopen(&actions, cible, "/dev/null", O_RDWR, 0);
            break;
        case Flux::Ferme:
            posix_spawn_file_actions_addclose(&actions, cible);
            break;
        case Flux::Dossier:
            posix_spawn_file_actions_addopen(&actions, cible, "/", O_RDONLY | O_DIRECTORY, 0);
            break;
        case Flux::Plein:
            posix_spawn_file_actions_addopen(&actions, cible, "/dev/full", O_WRONLY, 0);
            break;
        case Flux::TubeSansLecteur:
            if (pipe(tube) != 0) throw std::runtime_error("pipe");
            close(tube[0]);
            posix_spawn_file_actions_adddup2(&actions, tube[1], cible);
            break;
        }
    };
    preparer(0, c.entree);
    preparer(1, c.sortie);
    posix_spawn_file_actions_adddup2(&actions, erreurs.fd, 2);

    // SIGPIPE as the case says, whatever this process does with it.
    posix_spawnattr_t attributs;
    posix_spawnattr_init(&attributs);
    if (!c.sigpipeIgnore) {
        sigset_t defaut;
        sigemptyset(&defaut);
        sigaddset(&defaut, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributs, &defaut);
        posix_spawnattr_setflags(&attributs, POSIX_SPAWN_SETSIGDEF);
    }
    std::vector<std::string> args = c.args;
    std::vector<char*> argv{const_cast<char*>(kMoteur)};
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    int e = 0;
    {
        std::optional<SigpipeIgnore> ignore;
        if (c.sigpipeIgnore) ignore.emplace();
        e = posix_spawn(&pid, kMoteur, &actions, &attributs, argv.data(), environ);
    }
    posix_spawnattr_destroy(&attributs);
    posix_spawn_file_actions_destroy(&actions);
    if (tube[1] >= 0) close(tube[1]);
    if (e != 0) throw std::runtime_error("posix_spawn");

    int statut = 0;
    while (waitpid(pid, &statut, 0) < 0 && errno == EINTR) {}
    issue.statut = WIFEXITED(statut) ? WEXITSTATUS(statut) : -WTERMSIG(statut);
    // The child shares the file's offset with us: it shows how far it read.
    issue.lu = lseek(requetes.fd, 0, SEEK_CUR);
    std::ifstream f(erreurs.nom, std::ios::binary);
    std::stringstream tout;
    tout << f.rdbuf();
    issue.erreurs = tout.str();
    return issue;
}

class FluxEnPanne : public testing::TestWithParam<CasFlux> {};

// A stream that fails ends the program with a message and a status that says so, never with an
// abort (134) or in silence; a failed write ends it before it reads on through its input.
TEST_P(FluxEnPanne, SortAussitotAvecUnMessage) {
    const CasFlux& c = GetParam();
    const Issue issue = executerFlux(c);
    EXPECT_EQ(issue.statut, c.statut) << issue.erreurs;
    if (*c.message == '\0') {
        EXPECT_EQ(issue.erreurs, "");
    } else {
        EXPECT_EQ(issue.erreurs.rfind("nolvara-moteur : ", 0), 0u) << issue.erreurs;
        EXPECT_NE(issue.erreurs.find(c.message), std::string::npos) << issue.erreurs;
        EXPECT_EQ(issue.erreurs.find('\n'), issue.erreurs.size() - 1) << issue.erreurs;
    }
    if (c.entree == Flux::Requetes) {
        EXPECT_LT(issue.lu, issue.taille) << "its input read through after its output failed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moteur, FluxEnPanne,
    testing::Values(CasFlux{"entrée fermée",
                            {},
                            Flux::Ferme,
                            Flux::Neant,
                            false,
                            3,
                            "l'entrée standard ne peut pas être lue"},
                    CasFlux{"entrée dossier",
                            {},
                            Flux::Dossier,
                            Flux::Neant,
                            false,
                            3,
                            "l'entrée standard ne peut pas être lue"},
                    CasFlux{"sortie pleine",
                            {},
                            Flux::Requetes,
                            Flux::Plein,
                            false,
                            3,
                            "la sortie standard ne peut pas être écrite"},
                    CasFlux{"sortie fermée",
                            {},
                            Flux::Requetes,
                            Flux::Ferme,
                            false,
                            3,
                            "la sortie standard ne peut pas être écrite"},
                    CasFlux{"lecteur parti, SIGPIPE ignoré",
                            {},
                            Flux::Requetes,
                            Flux::TubeSansLecteur,
                            true,
                            3,
                            "la sortie standard ne peut pas être écrite"},
                    // As any filter behind `| head`: ended by the signal, without a word.
                    CasFlux{"lecteur parti, SIGPIPE par défaut",
                            {},
                            Flux::Requetes,
                            Flux::TubeSansLecteur,
                            false,
                            -SIGPIPE,
                            ""},
                    CasFlux{"aide sur une sortie pleine",
                            {"--help"},
                            Flux::Neant,
                            Flux::Plein,
                            false,
                            3,
                            "la sortie standard ne peut pas être écrite"}),
    [](const testing::TestParamInfo<CasFlux>& i) { return "cas_" + std::to_string(i.index); });

// --- hostile lines ------------------------------------------------------------------------

// The keys of each kind of answer.
const std::vector<std::set<std::string>> kFormes = {
    {"plateau", "score_nord", "score_sud", "bon", "gagne", "joueur_suivant"},
    {"coups"},
    {"messages", "fini", "fosses", "manche", "rounds_nord", "rounds_sud", "joueurQuiCommence",
     "label"},
    {"coups", "valeurs"},
    {"manches", "messages", "rounds_nord", "rounds_sud", "fin", "vainqueur", "label"},
};

struct Bilan {
    int servies = 0, erreurs = 0;
};

// Checks the answer to one generated line; counts it.
void verifier(const LigneHostile& l, const std::string& reponse, Bilan& bilan) {
    const std::string trace = std::string(l.sorte) + " : " + l.texte.substr(0, 300);
    json a;
    try {
        a = json::parse(reponse);
    } catch (const json::exception&) {
        ADD_FAILURE() << trace << "\n -> pas du JSON : " << reponse.substr(0, 300);
        return;
    }
    ASSERT_TRUE(a.is_object()) << trace;
    if (a.contains("erreur")) {
        ++bilan.erreurs;
        EXPECT_EQ(a.size(), 1u) << trace;
        ASSERT_TRUE(a["erreur"].is_string()) << trace;
        const std::string message = a["erreur"];
        EXPECT_FALSE(message.empty()) << trace;
        EXPECT_EQ(message.find("erreur interne"), std::string::npos)
            << trace << "\n -> " << message;
        EXPECT_NE(l.attente, Attente::Servie) << trace << "\n -> " << message;
        return;
    }
    ++bilan.servies;
    EXPECT_NE(l.attente, Attente::Erreur) << trace << "\n -> " << reponse.substr(0, 300);
    std::set<std::string> cles;
    for (auto it = a.begin(); it != a.end(); ++it) cles.insert(it.key());
    bool connue = false;
    for (const auto& f : kFormes) connue = connue || f == cles;
    EXPECT_TRUE(connue) << trace << "\n -> " << reponse.substr(0, 300);
}

TEST(Hostile, LaBibliothequeRepondAChaqueLigne) {
    GenerateurHostile g(20240611);
    Bilan bilan;
    constexpr int kLignes = 10000;
    for (int i = 0; i < kLignes && !HasFatalFailure(); ++i) {
        const LigneHostile l = g.suivante();
        const Reponse r = traiter(l.texte);
        EXPECT_EQ(r.ok, r.ligne.rfind("{\"erreur\"", 0) != 0) << l.texte.substr(0, 300);
        EXPECT_EQ(r.ligne.find('\n'), std::string::npos);
        verifier(l, r.ligne, bilan);
    }
    RecordProperty("servies", bilan.servies);
    RecordProperty("erreurs", bilan.erreurs);
    std::printf("%d lignes : %d servies, %d erreurs\n", kLignes, bilan.servies, bilan.erreurs);
}

TEST(Hostile, LeProgrammeRepondAChaqueLigneEtSortEn1) {
    GenerateurHostile g(7);
    constexpr int kLignes = 3000;
    std::vector<LigneHostile> envoyees;
    std::string entree;
    for (int i = 0; i < kLignes; ++i) {
        envoyees.push_back(g.suivante());
        entree += envoyees.back().texte;
        entree += '\n';
    }
    // Huge lines of each kind, and a last line without its newline.
    GenerateurHostile enormes(99);
    for (const LigneHostile& l :
         {LigneHostile{std::string(1 << 20, ' ') + kCoups, Attente::Servie, "blancs"},
          LigneHostile{std::string(kLigneMax + 1, '['), Attente::Erreur, "trop longue"},
          LigneHostile{std::string(kLigneMax, ' '), Attente::Erreur, "au ras de la limite"},
          LigneHostile{std::string(1 << 20, '{'), Attente::Erreur, "accolades"},
          LigneHostile{std::string("\0\0\0", 3), Attente::Erreur, "nuls"}}) {
        envoyees.push_back(l);
        entree += l.texte + '\n';
    }
    envoyees.push_back({kCoups, Attente::Servie, "sans fin de ligne"});
    entree += kCoups;

    std::string sortie;
    EXPECT_EQ(executer(entree, sortie), 1);
    const std::vector<std::string> reponses = lignes(sortie);
    ASSERT_EQ(reponses.size(), envoyees.size());
    Bilan bilan;
    for (std::size_t i = 0; i < reponses.size() && !HasFatalFailure(); ++i)
        verifier(envoyees[i], reponses[i], bilan);
    std::printf("%zu lignes : %d servies, %d erreurs\n", envoyees.size(), bilan.servies,
                bilan.erreurs);
}

} // namespace
} // namespace nolvara::moteur::test
