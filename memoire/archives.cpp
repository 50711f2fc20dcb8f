// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memoire/archives.h"

#include "memoire/fichiers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace nolvara {
namespace {

const QString kExtension = QStringLiteral(".nolvara");

// The names nomDe gives: only those are removed to make room.
bool nomGarde(const QString& nom) {
    static const QRegularExpression forme(
        QStringLiteral("^[0-9]{8}-[0-9]{6}-[0-9a-f]{4}\\.nolvara$"));
    return forme.match(nom).hasMatch();
}

bool parAbandon(IssuePartie i) {
    return i == IssuePartie::AbandonSud || i == IssuePartie::AbandonNord;
}

// The first two bytes of the text's SHA-256.
std::uint16_t marqueDe(std::string_view texte) {
    const QByteArray h =
        QCryptographicHash::hash(QByteArrayView(texte.data(), static_cast<qsizetype>(texte.size())),
                                 QCryptographicHash::Sha256);
    return static_cast<std::uint16_t>((static_cast<unsigned char>(h[0]) << 8) |
                                      static_cast<unsigned char>(h[1]));
}

// The time, UTC, then the mark in four hex digits.
QString nom(std::int64_t fin, std::uint16_t marque) {
    return QDateTime::fromSecsSinceEpoch(fin, Qt::UTC)
               .toString(QStringLiteral("yyyyMMdd-HHmmss-")) +
           QStringLiteral("%1").arg(marque, 4, 16, QLatin1Char('0')) + kExtension;
}

PartieGardee resumer(const QString& chemin, const EnregistrementPartie& e, std::int64_t date) {
    PartieGardee g;
    g.chemin = chemin;
    g.fin = e.fin.value_or(date);
    // The opponent and the side counted, as the statistics count the match.
    const Partie& r = e.reglages;
    if (e.reseau) {
        g.adversaire = Adversaire{false, 0, 0, true};
        g.camp = e.reseau->hote;
    } else {
        g.adversaire = adversaireDe(r).value_or(Adversaire{});
        g.camp = r.nbJoueurs == 1 ? !r.joueurCPU : true;
    }
    g.adversaire.manchesPourGagner = r.manchesPourGagner;
    const Partie& p = e.partie;
    g.issue = p.issue;
    g.manchesSud = p.score_sud;
    g.manchesNord = p.score_nord;
    // A round's end that ends the match names the next round already.
    g.manches = finie(p) && !parAbandon(p.issue) ? p.manche - 1 : p.manche;
    g.coups = e.coups.size();
    if (e.analyse) g.profondeurAnalyse = e.analyse->profondeur;
    return g;
}

} // namespace

Archives::Archives(Depot depot, Ecritures& ecritures, std::size_t max)
    : depot_(std::move(depot)), dossier_(depot_.dossierParties()), ecritures_(ecritures),
      max_(max) {}

bool Archives::contient(const QString& chemin) const {
    const QFileInfo f(chemin);
    return f.fileName().endsWith(kExtension) && f.fileName().size() > kExtension.size() &&
           QDir::cleanPath(f.absolutePath()) ==
               QDir::cleanPath(QFileInfo(dossier_).absoluteFilePath());
}

std::vector<PartieGardee> Archives::lister() const {
    std::vector<PartieGardee> liste;
    if (!actif_) return liste;
    const QFileInfoList fichiers = QDir(dossier_).entryInfoList(
        {QStringLiteral("*") + kExtension}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& f : fichiers) {
        const Resultat<QByteArray> octets = lireFichier(f.filePath(), kTailleSauvegardeMax);
        if (!octets) continue;
        const Resultat<EnregistrementPartie> e = lireEnregistrement(vue(octets.valeur()));
        if (!e) continue;
        liste.push_back(resumer(f.filePath(), e.valeur(), f.lastModified().toSecsSinceEpoch()));
    }
    // The names order the matches that ended in the same second.
    std::sort(liste.begin(), liste.end(), [](const PartieGardee& a, const PartieGardee& b) {
        return a.fin != b.fin ? a.fin > b.fin : a.chemin > b.chemin;
    });
    return liste;
}

Lu<std::optional<EnregistrementPartie>> Archives::lire(const QString& chemin) const {
    Lu<std::optional<EnregistrementPartie>> lu;
    if (!QFileInfo::exists(chemin)) return lu;
    const auto probleme = [&](const Erreur& e) {
        // Set aside only when the player asks to remember: otherwise nothing is written.
        return Probleme{e, actif_ ? mettreDeCote(chemin, depot_.maintenant()) : QString()};
    };
    const Resultat<QByteArray> octets = lireFichier(chemin, kTailleSauvegardeMax);
    if (!octets) {
        lu.probleme = probleme(octets.erreur());
        return lu;
    }
    Resultat<EnregistrementPartie> e = lireEnregistrement(vue(octets.valeur()));
    if (e)
        lu.valeur = std::move(e).valeur();
    else
        lu.probleme = probleme(e.erreur());
    return lu;
}

std::optional<Erreur> Archives::ajouter(const EnregistrementPartie& e) {
    if (!actif_) return std::nullopt;
    const std::int64_t maintenant = depot_.maintenant().toSecsSinceEpoch();
    EnregistrementPartie date = e;
    if (!date.fin) date.fin = maintenant;
    Resultat<std::string> texte = ecrireEnregistrement(date);
    // A clock out of the years a record can write: kept without its end's time.
    if (!texte && texte.erreur().detail == "/fin") {
        date.fin.reset();
        texte = ecrireEnregistrement(date);
    }
    if (!texte) return texte.erreur();
    // Two matches that ended in the same second with texts of the same mark: the next mark.
    const std::int64_t quand = date.fin.value_or(maintenant);
    const std::uint16_t marque = marqueDe(texte.valeur());
    QString chemin;
    for (std::uint16_t i = 0; i < 16; ++i) {
        chemin = dossier_ + QLatin1Char('/') + nom(quand, static_cast<std::uint16_t>(marque + i));
        if (!QFileInfo::exists(chemin)) break;
    }
    ecritures_.faire(chemin, [dossier = dossier_, chemin, t = std::move(texte).valeur(),
                              max = max_] { return ecrireEtElaguer(dossier, chemin, t, max); });
    return std::nullopt;
}

std::optional<Erreur> Archives::enregistrerAnalyse(const QString& chemin, EnregistrementPartie e,
                                                   const ValeursGardees& valeurs) {
    if (!actif_ || !contient(chemin)) return std::nullopt;
    e.analyse = valeurs;
    e.analyseEcartee.reset();
    Resultat<std::string> texte = ecrireEnregistrement(e);
    if (!texte) return texte.erreur();
    ecritures_.faire(chemin, [chemin, t = std::move(texte).valeur()]() -> std::optional<Erreur> {
        // Removed meanwhile: it stays removed.
        if (!QFileInfo::exists(chemin)) return std::nullopt;
        return ecrireAtomique(chemin, t);
    });
    return std::nullopt;
}

bool Archives::supprimer(const QString& chemin) {
    if (!actif_ || !contient(chemin)) return false;
    ecritures_.supprimer(chemin);
    return true;
}

QString Archives::nomDe(std::int64_t fin, std::string_view texte) {
    return nom(fin, marqueDe(texte));
}

std::optional<Erreur> Archives::ecrireEtElaguer(const QString& dossier, const QString& chemin,
                                                std::string_view texte, std::size_t max) {
    if (std::optional<Erreur> e = ecrireAtomique(chemin, texte)) return e;
    // The names begin with the time: in their order, the oldest first.
    QStringList noms = QDir(dossier).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    noms.removeIf(
        [&](const QString& n) { return !nomGarde(n) || n == QFileInfo(chemin).fileName(); });
    std::optional<Erreur> premiere;
    // The one just written counts among the max kept.
    const qsizetype trop = noms.size() + 1 - static_cast<qsizetype>(max);
    for (qsizetype i = 0; i < trop; ++i) {
        std::optional<Erreur> e = supprimerFichier(dossier + QLatin1Char('/') + noms[i]);
        if (e && !premiere) premiere = std::move(e);
    }
    return premiere;
}

} // namespace nolvara
