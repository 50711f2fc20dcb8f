// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/textes.h"

#include "cpu/minimax.h"
#include "game/manche.h"

#include <QCoreApplication>

#include <cstdlib>

namespace nolvara {
namespace {

// The context of the game's own texts, for Qt Linguist: kContexteTextes, as for those of a match.
class Jeu {
    // Jeu::tr looks texts up under the context named in this macro, so renaming its argument moves
    // every text translated below to another context in the translation files.
    Q_DECLARE_TR_FUNCTIONS(Jeu)
};

} // namespace

// Looks up the phrase's French source and its disambiguating comment through texteJeu, translates
// them with p.n so the language picks its plural form, then fills the placeholders from the
// phrase's arguments.
QString traduction(const Phrase& p) {
    const TexteJeu t = texteJeu(p.texte);
    QString s = QCoreApplication::translate(kContexteTextes, t.source, t.commentaire, p.n);
    // Each arg call replaces the lowest-numbered placeholder still left, so arguments[0] fills %1,
    // arguments[1] fills %2, and so on; only the first nbArguments entries are used.
    for (std::size_t i = 0; i < p.nbArguments; ++i) s = s.arg(p.arguments[i]);
    return s;
}

// phrase builds the message's text and arguments; the wording itself comes from traduction.
QString texteMessage(const Message& m) {
    return traduction(phrase(m));
}

// phraseManche builds the status line's phrase from the match; traduction only translates and
// fills it.
QString texteStatut(const Partie& p) {
    return traduction(phraseManche(p));
}

// kGain and kPerte are tested before the general case, so these two values are named as a won or
// lost round and never shown as a count of seeds.
QString texteConseil(const Conseil& c, int profondeur) {
    if (c.valeur == kGain)
        return Jeu::tr("Conseil : trou %1 (manche gagnée, profondeur %2)")
            .arg(int{c.colonne})
            .arg(profondeur);
    // The int{} brace passes the column to the int overload of arg, so it is written as a number.
    if (c.valeur == kPerte)
        return Jeu::tr("Conseil : trou %1 (manche perdue, profondeur %2)")
            .arg(int{c.colonne})
            .arg(profondeur);
    // The lead with its sign; the plural follows its size.
    const QString avance =
        c.valeur > 0 ? QStringLiteral("+%1").arg(c.valeur) : QString::number(c.valeur);
    // std::abs(c.valeur) chooses the plural form, so a lead of -1 and one of +1 take the same
    // form. Traced: column 3, value 4, depth 6 gives "Conseil : trou 3 (avance attendue : +4
    // graine(s), profondeur 6)" from the French source; value -3 shows "-3", and value 0 shows
    // "0".
    return Jeu::tr("Conseil : trou %1 (avance attendue : %2 graine(s), profondeur %3)",
                   "%2 is the lead in seeds, with its sign; the plural follows its size",
                   std::abs(c.valeur))
        .arg(int{c.colonne})
        .arg(avance)
        .arg(profondeur);
}

// Zero or less means no fixed number of rounds: 0 gives "Jusqu'à la fin", while 3 gives "En 3
// manches gagnées".
QString nomLongueur(int manchesPourGagner) {
    if (manchesPourGagner <= 0)
        return Jeu::tr("Jusqu'à la fin", "the match's length: the rules' end");
    return Jeu::tr("En %1 manches gagnées", "the match's length").arg(manchesPourGagner);
}

// The Texte value goes to traduction as a Phrase, since traduction takes only a Phrase.
QString texteJoueur(bool sud) {
    return traduction(sud ? Texte::Joueur1 : Texte::Joueur2);
}

QString texteTrait(bool sud) {
    return traduction(sud ? Texte::TraitJ1 : Texte::TraitJ2);
}

QString textePatientez() {
    return traduction(Texte::Patientez);
}

// The detail and the number are formatted once, up front; each case uses whichever of the two its
// code carries, and some cases use neither.
QString texteErreur(const Erreur& e) {
    using C = CodeErreur;
    const QString detail = QString::fromStdString(e.detail);
    const QString n = QString::number(e.nombre);
    switch (e.code) {
    case C::Inaccessible:
        return Jeu::tr("le fichier ne peut pas être lu (%1)").arg(detail);
    case C::EcritureImpossible:
        return Jeu::tr("le fichier ne peut pas être écrit (%1)").arg(detail);
    case C::TropGros:
        return Jeu::tr("le fichier est trop gros (au plus %1 octets)").arg(n);
    case C::PasDuJson:
        return Jeu::tr("le fichier n'est pas du JSON valide (erreur vers l'octet %1)").arg(n);
    case C::TropImbrique:
        return Jeu::tr("le fichier imbrique trop de niveaux de tableaux ou d'objets (au plus %1 "
                       "niveaux)")
            .arg(n);
    case C::TropDeValeurs:
        return Jeu::tr("le fichier contient trop de valeurs (au plus %1)").arg(n);
    case C::AutreFormat:
        return Jeu::tr("ce n'est pas un fichier de Nolvara de cette sorte");
    case C::VersionInconnue:
        return Jeu::tr("le fichier vient d'une version de Nolvara que celle-ci ne sait pas lire "
                       "(version %1)")
            .arg(n);
    case C::ChampManquant:
        return Jeu::tr("il manque un champ (%1)").arg(detail);
    case C::ChampInconnu:
        return Jeu::tr("le fichier contient un champ inconnu (%1)").arg(detail);
    case C::ChampInvalide:
        // A positive number ties the bad value to a move and adds its number; with zero or less,
        // the move is left out of the sentence.
        if (e.nombre > 0)
            return Jeu::tr("une valeur est de mauvais type ou hors limites (%1, coup n° %2)")
                .arg(detail, n);
        return Jeu::tr("une valeur est de mauvais type ou hors limites (%1)").arg(detail);
    case C::TropDeCoups:
        return Jeu::tr("la partie compte trop de coups (au plus %1)").arg(n);
    case C::CoupRefuse:
        return Jeu::tr("les règles refusent un coup enregistré (coup n° %1)").arg(n);
    case C::MauvaisCamp:
        return Jeu::tr("un coup est enregistré pour le camp qui n'avait pas le trait (coup n° %1)")
            .arg(n);
    case C::MauvaisJoueur:
        return Jeu::tr("un coup est attribué à l'ordinateur au lieu d'une personne, ou l'inverse "
                       "(coup n° %1)")
            .arg(n);
    case C::CoupApresLaFin:
        return Jeu::tr("des coups sont enregistrés après la fin de la partie (coup n° %1)").arg(n);
    case C::ControleFaux:
        return Jeu::tr("les coups enregistrés ne mènent pas à la position enregistrée (%1)")
            .arg(detail);
    case C::Terminee:
        return Jeu::tr("la partie est terminée");
    case C::Interne:
        // Interne has no case text of its own and falls to the sentence after the switch.
        break;
    }
    // Reached for Interne and for any code value the switch does not name; the detail is shown as
    // given.
    return Jeu::tr("erreur interne du programme (%1)").arg(detail);
}

namespace {

// An empty path means the unreadable file could not be moved, and the sentence says so without
// naming a place.
QString miseDeCote(const QString& chemin) {
    return chemin.isEmpty() ? Jeu::tr("Le fichier n'a pas pu être mis de côté.")
                            : Jeu::tr("Le fichier a été mis de côté : %1.").arg(chemin);
}

} // namespace

// A sentence naming what failed, a space, then the set-aside sentence; messageStatistiques,
// messagePreferences and messagePartieGardee differ only in their first sentence.
QString messagePartie(const Probleme& p) {
    return Jeu::tr("La partie enregistrée n'a pas pu être lue : %1.").arg(texteErreur(p.erreur)) +
           QLatin1Char(' ') + miseDeCote(p.miseDeCote);
}

QString messageStatistiques(const Probleme& p) {
    return Jeu::tr("Les statistiques enregistrées n'ont pas pu être lues : %1.")
               .arg(texteErreur(p.erreur)) +
           QLatin1Char(' ') + miseDeCote(p.miseDeCote);
}

QString messagePreferences(const Probleme& p) {
    return Jeu::tr("Les réglages enregistrés n'ont pas pu être lus : %1.")
               .arg(texteErreur(p.erreur)) +
           QLatin1Char(' ') + miseDeCote(p.miseDeCote);
}

// Unlike the reading messages, a failed write has no set-aside file, so only the reason is added.
QString messageEcriturePartie(const Erreur& e) {
    return Jeu::tr("La partie n'a pas pu être enregistrée : %1.").arg(texteErreur(e));
}

QString messageEcritureStatistiques(const Erreur& e) {
    return Jeu::tr("Les statistiques n'ont pas pu être enregistrées : %1.").arg(texteErreur(e));
}

QString messageEcriturePreferences(const Erreur& e) {
    return Jeu::tr("Les réglages n'ont pas pu être enregistrés : %1.").arg(texteErreur(e));
}

// Any row other than ligneDe(true) is named Nord, and any owner other than kSud or kNord is named
// "personne".
QString texteTrou(int ligne, int colonne, int graines, std::uint8_t proprietaire) {
    const QString cote = ligne == ligneDe(true)
                             ? Jeu::tr("Sud", "the side of a pit's row, in the pit's name")
                             : Jeu::tr("Nord", "the side of a pit's row, in the pit's name");
    const QString qui = proprietaire == kSud    ? Jeu::tr("Joueur 1", "the owner of a pit")
                        : proprietaire == kNord ? Jeu::tr("Joueur 2", "the owner of a pit")
                                                : Jeu::tr("personne", "the owner of a pit");
    // tr fills %n with graines before the args run, so the remaining %1 to %3 keep their numbers.
    // Traced: the South row, column 3, 4 seeds, owner kSud gives "Trou 3 de Sud : 4 graine(s), à
    // Joueur 1" from the French source.
    return Jeu::tr("Trou %1 de %2 : %n graine(s), à %3",
                   "a pit's name for screen readers: its column, its row's side (Nord, Sud), "
                   "its seeds and its owner",
                   graines)
        .arg(colonne)
        .arg(cote, qui);
}

QString texteReserve(bool sud, int graines) {
    // The side chooses a whole sentence before the count goes in, so translators see each store's
    // sentence in full.
    return (sud ? Jeu::tr("Graines capturées par Joueur 1 : %1", "a store, for screen readers")
                : Jeu::tr("Graines capturées par Joueur 2 : %1", "a store, for screen readers"))
        .arg(graines);
}

QString textePlateau() {
    return Jeu::tr("Plateau", "the drawn board, for screen readers");
}

QString texteCoupOrdinateur(int colonne) {
    return Jeu::tr("L'ordinateur a joué le trou %1", "read out by screen readers").arg(colonne);
}

// The first four reasons return full sentences whatever parLAdversaire says; ConnexionPerdue and
// Silence share one of them. Every other reason only fills raison, which then goes into one of two
// sentences, chosen by which side cut the connection.
QString messageConnexion(reseau::Raison r, bool parLAdversaire) {
    using R = reseau::Raison;
    QString raison;
    switch (r) {
    case R::ConnexionPerdue:
    case R::Silence:
        return Jeu::tr("La connexion avec votre adversaire est perdue.");
    case R::Depart:
        return Jeu::tr("Votre adversaire a quitté la partie.");
    case R::Occupe:
        return Jeu::tr("Cette partie a déjà un adversaire.");
    case R::Injoignable:
        return Jeu::tr("L'hôte ne répond pas.");
    case R::AutreVersion:
        raison = Jeu::tr("son programme parle une autre version du protocole");
        break;
    case R::AutrePartie:
        raison = Jeu::tr("ce n'est pas la même partie");
        break;
    case R::LigneTropLongue:
        raison = Jeu::tr("une ligne trop longue");
        break;
    case R::PasDuJson:
        raison = Jeu::tr("une ligne qui n'est pas du JSON en UTF-8");
        break;
    case R::MessageInconnu:
        raison = Jeu::tr("un message inconnu");
        break;
    case R::MessageInvalide:
        raison = Jeu::tr("un message mal formé");
        break;
    case R::HorsTour:
        raison = Jeu::tr("un message hors de son tour");
        break;
    case R::CoupRefuse:
        raison = Jeu::tr("un coup que les règles refusent");
        break;
    case R::EmpreinteDifferente:
        raison = Jeu::tr("les deux parties ne sont plus les mêmes");
        break;
    case R::AnnulationInvalide:
        raison = Jeu::tr("une demande d'annulation invalide");
        break;
    case R::Flot:
        raison = Jeu::tr("trop de messages à la fois");
        break;
    case R::PasDeSalut:
        raison = Jeu::tr("aucun salut reçu à temps");
        break;
    case R::Inconnue:
        break;
    }
    // Inconnue, and any value the switch does not name, leave raison empty, so they get this
    // wording.
    if (raison.isEmpty()) raison = Jeu::tr("une raison inconnue");
    return parLAdversaire
               ? Jeu::tr("Votre adversaire a coupé la connexion : %1.").arg(raison)
               : Jeu::tr("La connexion avec votre adversaire a été coupée : %1.").arg(raison);
}

// An empty address chooses the sentences without "contre". EnJeu, and any state the switch does
// not name, return the side sentence as it is; the other states add to it. For example, North in
// NouvelEssai gives "Vous jouez Nord (Joueur 2), nouvelle tentative de connexion…".
QString texteCamp(bool sud, const QString& adversaire, EtatLiaison e) {
    // A host that resumes a match does not know its friend's address until it comes back.
    const QString camp = adversaire.isEmpty() ? (sud ? Jeu::tr("Vous jouez Sud (Joueur 1)")
                                                     : Jeu::tr("Vous jouez Nord (Joueur 2)"))
                         : sud ? Jeu::tr("Vous jouez Sud (Joueur 1) contre %1").arg(adversaire)
                               : Jeu::tr("Vous jouez Nord (Joueur 2) contre %1").arg(adversaire);
    switch (e) {
    case EtatLiaison::EnJeu:
        break;
    case EtatLiaison::AttenteHote:
        return Jeu::tr("%1, en attente de votre adversaire").arg(camp);
    case EtatLiaison::NouvelEssai:
        return Jeu::tr("%1, nouvelle tentative de connexion…").arg(camp);
    case EtatLiaison::Injoignable:
        return Jeu::tr("%1, l'hôte ne répond plus").arg(camp);
    case EtatLiaison::Finie:
        return Jeu::tr("%1, déconnecté").arg(camp);
    }
    return camp;
}

QString texteDemandeAnnulation(bool reponse) {
    return reponse ? Jeu::tr("Votre adversaire demande d'annuler son dernier coup, et votre "
                             "réponse avec lui. Accepter ?")
                   : Jeu::tr("Votre adversaire demande d'annuler son dernier coup. Accepter ?");
}

QString texteDemandeEnAttente() {
    return Jeu::tr("Votre demande d'annulation attend la réponse de votre adversaire…");
}

QString texteAuTourDeLAdversaire() {
    return Jeu::tr("C'est à votre adversaire de jouer.");
}

// Returns an empty string when there is no fixed length, so nothing is shown, unlike nomLongueur's
// "Jusqu'à la fin".
QString texteLongueurReseau(int manchesPourGagner) {
    if (manchesPourGagner <= 0) return {};
    return Jeu::tr("Partie en %1 manches gagnées", "the match's length, over the network")
        .arg(manchesPourGagner);
}

// The port fills %1 and the reason fills %2, in that order of the arg calls.
QString texteRepriseIci(int port, const QString& raison) {
    return Jeu::tr("La partie ne peut pas reprendre en réseau : le port %1 ne peut pas être écouté "
                   "(%2). Elle se joue maintenant à deux devant cet écran, tout son historique "
                   "gardé.")
        .arg(port)
        .arg(raison);
}

QString texteHoteInjoignable() {
    return Jeu::tr("L'hôte ne répond plus. La partie reste sur le plateau ; « Réessayer » tente "
                   "de le joindre de nouveau.");
}

QString texteAnnulationRefusee() {
    return Jeu::tr("Votre adversaire refuse d'annuler votre dernier coup.");
}

QString texteAbandonDistant() {
    return Jeu::tr("Votre adversaire a abandonné la partie.");
}

// Two arg calls: the port fills %1 first, then the reason fills %2.
QString texteHebergementImpossible(int port, const QString& raison) {
    return Jeu::tr("Le port %1 ne peut pas être écouté : %2.").arg(port).arg(raison);
}

// The file name is itself a text to translate, so each language's translation can point to its own
// rules document.
QString nomDesRegles() {
    return Jeu::tr("regles.pdf", "the file name of the rules document in this language");
}

QString messagePartieGardee(const Probleme& p) {
    return Jeu::tr("La partie gardée n'a pas pu être lue : %1.").arg(texteErreur(p.erreur)) +
           QLatin1Char(' ') + miseDeCote(p.miseDeCote);
}

QString messageEcriturePartiesGardees(const Erreur& e) {
    return Jeu::tr("Les parties gardées n'ont pas pu être enregistrées : %1.").arg(texteErreur(e));
}

// A single arg call with two values, so a path that contains "%2" is not read again as a
// placeholder.
QString messageFichierPartie(const QString& chemin, const Erreur& e) {
    return Jeu::tr("La partie du fichier %1 n'a pas pu être lue : %2.").arg(chemin, texteErreur(e));
}

// The path and the reason go in together, as in messageFichierPartie, so a "%" in the path stays
// as written.
QString messageEcritureFichierPartie(const QString& chemin, const Erreur& e) {
    return Jeu::tr("La partie n'a pas pu être enregistrée dans %1 : %2.")
        .arg(chemin, texteErreur(e));
}

QString texteSuppressionImpossible() {
    return Jeu::tr("La partie n'a pas pu être supprimée.");
}

} // namespace nolvara
