// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memoire/depot.h"

#include "game/manche.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <iterator>
#include <string_view>

namespace nolvara {
namespace {

constexpr qint64 kTaillePreferencesMax = 64 * 1024; // a few lines are expected

// Qt's own words about a file, as an error's detail.
std::string mots(const QString& s) {
    return s.toStdString();
}

// The content of the file at chemin, refused past max bytes without reading it all.
Resultat<QByteArray> lireFichier(const QString& chemin, std::size_t max) {
    // Not a pipe or a device, which could block or never end.
    if (!QFileInfo(chemin).isFile()) return Erreur{CodeErreur::Inaccessible, mots(chemin), 0};
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return Erreur{CodeErreur::Inaccessible, mots(f.errorString()), 0};
    if (f.size() > static_cast<qint64>(max))
        return Erreur{CodeErreur::TropGros, {}, static_cast<std::int64_t>(max)};
    QByteArray octets = f.read(static_cast<qint64>(max) + 1);
    if (f.error() != QFileDevice::NoError)
        return Erreur{CodeErreur::Inaccessible, mots(f.errorString()), 0};
    // A file that grew since its size was asked.
    if (octets.size() > static_cast<qsizetype>(max))
        return Erreur{CodeErreur::TropGros, {}, static_cast<std::int64_t>(max)};
    return octets;
}

bool supprimer(const QString& chemin) {
    return !QFileInfo::exists(chemin) || QFile::remove(chemin);
}

std::string_view vue(const QByteArray& octets) {
    return {octets.constData(), static_cast<std::size_t>(octets.size())};
}

// The settings' keys.
const QString kSeSouvenir = QStringLiteral("seSouvenir");
const QString kProfondeur = QStringLiteral("profondeur");
const QString kDifficulte = QStringLiteral("difficulte");
const QString kNbJoueurs = QStringLiteral("nbJoueurs");
const QString kCommencer = QStringLiteral("commencer");
const QString kVitesse = QStringLiteral("vitesse");
const QString kLangue = QStringLiteral("langue");
const QString kManches = QStringLiteral("manchesPourGagner");

// Reads the settings one key at a time: an absent key keeps its default, a value out of its
// range keeps it too and is reported (the first such key).
class LecteurPreferences {
public:
    explicit LecteurPreferences(const QSettings& s) : s_(s) {}

    void entier(const QString& cle, int min, int max, int& valeur) {
        if (!s_.contains(cle)) return;
        bool ok = false;
        const int x = s_.value(cle).toString().toInt(&ok);
        if (ok && x >= min && x <= max)
            valeur = x;
        else
            refuser(cle);
    }
    // One of the values given.
    template <std::size_t N>
    void parmi(const QString& cle, const std::int32_t (&valeurs)[N], int& valeur) {
        int x = valeur;
        entier(cle, 0, kManchesPourGagnerMax, x);
        if (std::find(std::begin(valeurs), std::end(valeurs), x) != std::end(valeurs))
            valeur = x;
        else
            refuser(cle);
    }
    void booleen(const QString& cle, bool& valeur) {
        if (!s_.contains(cle)) return;
        const QString t = s_.value(cle).toString();
        if (t == QStringLiteral("true") || t == QStringLiteral("false"))
            valeur = t == QStringLiteral("true");
        else
            refuser(cle);
    }
    void langue(const QString& cle, QString& valeur) {
        if (!s_.contains(cle)) return;
        static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
        const QString t = s_.value(cle).toString();
        if (code.match(t).hasMatch())
            valeur = t;
        else
            refuser(cle);
    }
    const std::optional<Erreur>& erreur() const { return erreur_; }

private:
    void refuser(const QString& cle) {
        if (!erreur_) erreur_ = Erreur{CodeErreur::ChampInvalide, mots(cle), 0};
    }

    const QSettings& s_;
    std::optional<Erreur> erreur_;
};

} // namespace

std::optional<Erreur> ecrireAtomique(const QString& chemin, std::string_view texte) {
    const QString dossier = QFileInfo(chemin).absolutePath();
    if (!QDir().mkpath(dossier)) return Erreur{CodeErreur::EcritureImpossible, mots(dossier), 0};
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly))
        return Erreur{CodeErreur::EcritureImpossible, mots(f.errorString()), 0};
    if (f.write(texte.data(), static_cast<qint64>(texte.size())) !=
        static_cast<qint64>(texte.size())) {
        const Erreur e{CodeErreur::EcritureImpossible, mots(f.errorString()), 0};
        f.cancelWriting();
        return e;
    }
    if (!f.commit()) return Erreur{CodeErreur::EcritureImpossible, mots(f.errorString()), 0};
    return std::nullopt;
}

Depot Depot::standard() {
    const QString nolvara = QStringLiteral("/nolvara");
    return Depot(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + nolvara,
                 QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + nolvara +
                     QStringLiteral("/nolvara.conf"));
}

Depot::Depot(QString dossierDonnees, QString fichierPreferences)
    : donnees_(std::move(dossierDonnees)), preferences_(std::move(fichierPreferences)),
      horloge_([] { return QDateTime::currentDateTime(); }) {}

QString Depot::cheminPartie() const {
    return donnees_ + QStringLiteral("/partie.json");
}

QString Depot::cheminStatistiques() const {
    return donnees_ + QStringLiteral("/statistiques.json");
}

std::optional<Probleme> Depot::mettreDeCote(const QString& chemin, Erreur erreur) const {
    // Never over an earlier file put aside: a rename that finds its name taken fails, and the
    // next name is tried.
    const QString base = chemin + QStringLiteral(".illisible-") +
                         horloge_().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    for (int i = 1; i <= 1000; ++i) {
        const QString cible = i == 1 ? base : base + QLatin1Char('-') + QString::number(i);
        if (QFileInfo::exists(cible)) continue;
        if (QFile::rename(chemin, cible)) return Probleme{std::move(erreur), cible};
        if (!QFileInfo::exists(cible)) break; // not a name taken meanwhile: the rename cannot be
    }
    return Probleme{std::move(erreur), {}};
}

Lu<Preferences> Depot::lirePreferences() const {
    Lu<Preferences> lu;
    if (!QFileInfo::exists(preferences_)) return lu;
    // QSettings reads what it can of any file: whether it can be read at all, and how large it
    // is, are asked first.
    const Resultat<QByteArray> octets = lireFichier(preferences_, kTaillePreferencesMax);
    if (!octets) {
        lu.probleme = mettreDeCote(preferences_, octets.erreur());
        return lu;
    }
    const QSettings s(preferences_, QSettings::IniFormat);
    if (s.status() != QSettings::NoError) {
        lu.probleme = mettreDeCote(preferences_, Erreur{CodeErreur::AutreFormat, {}, 0});
        return lu;
    }
    LecteurPreferences l(s);
    Preferences& p = lu.valeur;
    l.booleen(kSeSouvenir, p.seSouvenir);
    l.entier(kProfondeur, 1, kProfondeurReglageMax, p.profondeur);
    l.entier(kDifficulte, 0, 100, p.difficulte);
    l.entier(kNbJoueurs, 1, 2, p.nbJoueurs);
    l.booleen(kCommencer, p.commencer);
    l.entier(kVitesse, 0, kNbVitesses - 1, p.vitesse);
    l.parmi(kManches, kLongueursDePartie, p.manchesPourGagner);
    l.langue(kLangue, p.langue);
    if (l.erreur()) lu.probleme = mettreDeCote(preferences_, *l.erreur());
    return lu;
}

std::optional<Erreur> Depot::ecrirePreferences(const Preferences& p) const {
    const QString dossier = QFileInfo(preferences_).absolutePath();
    if (!QDir().mkpath(dossier)) return Erreur{CodeErreur::EcritureImpossible, mots(dossier), 0};
    // QSettings writes through a QSaveFile of its own (atomic sync, its default).
    QSettings s(preferences_, QSettings::IniFormat);
    s.clear();
    s.setValue(kSeSouvenir, p.seSouvenir);
    s.setValue(kProfondeur, p.profondeur);
    s.setValue(kDifficulte, p.difficulte);
    s.setValue(kNbJoueurs, p.nbJoueurs);
    s.setValue(kCommencer, p.commencer);
    s.setValue(kVitesse, p.vitesse);
    s.setValue(kManches, p.manchesPourGagner);
    s.setValue(kLangue, p.langue);
    s.sync();
    if (s.status() != QSettings::NoError)
        return Erreur{CodeErreur::EcritureImpossible, mots(preferences_), 0};
    return std::nullopt;
}

bool Depot::oublierPreferences() const {
    return supprimer(preferences_);
}

Lu<std::optional<PartieRestauree>> Depot::lirePartie() const {
    Lu<std::optional<PartieRestauree>> lu;
    const QString chemin = cheminPartie();
    if (!QFileInfo::exists(chemin)) return lu;
    const Resultat<QByteArray> octets = lireFichier(chemin, kTailleSauvegardeMax);
    if (!octets) {
        lu.probleme = mettreDeCote(chemin, octets.erreur());
        return lu;
    }
    Resultat<PartieRestauree> r = lireSauvegarde(vue(octets.valeur()));
    if (r)
        lu.valeur = std::move(r).valeur();
    else
        lu.probleme = mettreDeCote(chemin, r.erreur());
    return lu;
}

std::optional<Erreur> Depot::ecrirePartie(const Partie& reglages,
                                          std::span<const CoupEnregistre> coups,
                                          const Partie& actuelle) const {
    const Resultat<std::string> texte = ecrireSauvegarde(reglages, coups, actuelle);
    if (!texte) return texte.erreur();
    return ecrireAtomique(cheminPartie(), texte.valeur());
}

bool Depot::supprimerPartie() const {
    return supprimer(cheminPartie());
}

Lu<Statistiques> Depot::lireStatistiques() const {
    Lu<Statistiques> lu;
    const QString chemin = cheminStatistiques();
    if (!QFileInfo::exists(chemin)) return lu;
    const Resultat<QByteArray> octets = lireFichier(chemin, kTailleStatistiquesMax);
    if (!octets) {
        lu.probleme = mettreDeCote(chemin, octets.erreur());
        return lu;
    }
    Resultat<Statistiques> r = nolvara::lireStatistiques(vue(octets.valeur()));
    if (r)
        lu.valeur = std::move(r).valeur();
    else
        lu.probleme = mettreDeCote(chemin, r.erreur());
    return lu;
}

std::optional<Erreur> Depot::ecrireStatistiques(const Statistiques& s) const {
    const Resultat<std::string> texte = nolvara::ecrireStatistiques(s);
    if (!texte) return texte.erreur();
    return ecrireAtomique(cheminStatistiques(), texte.valeur());
}

bool Depot::supprimerStatistiques() const {
    return supprimer(cheminStatistiques());
}

} // namespace nolvara
