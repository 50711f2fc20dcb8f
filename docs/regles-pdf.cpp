// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns the Markdown rules of the game into a PDF, with a drawing of the board in place of the
// image "plateau.png" that the text names (drawn as vector graphics, there is no such file). The
// rules exist in French (regles.md, made into regles.pdf) and in English (rules.md, made into
// rules.pdf): the language chooses the captions of the drawing, and French typography for the
// French text. The PDF's title is the document's first heading.
//
//   regles-pdf [--langue fr|en] SOURCE.md OUT.pdf        (French unless told otherwise)
//
// Runs without a display: the offscreen platform is chosen unless QT_QPA_PLATFORM says otherwise.

#include "game/plateau.h"
#include "ui/couleurs.h"
#include "ui/formes.h"
#include "ui/geometrie.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextObjectInterface>
#include <QTextTable>

#include <cstdio>
#include <utility>

namespace {

using namespace nolvara;

// The sowing path and its caption.
const QColor kTrait(70, 70, 70);

// The image name that stands for the board drawing in the Markdown source.
const QString kImagePlateau = QStringLiteral("plateau.png");
constexpr int kObjetPlateau = QTextFormat::UserObject + 1;

// The area the board drawing covers, in the board's own coordinates, and its width on the page in
// pixels at 96 per inch.
const QRectF kMonde(-110, -95, 1470, 790);
constexpr qreal kLargeurImage = 560;

// The words of the board drawing in one language.
struct Legendes {
    const char* langue;
    const char* rangeeNord;     // above the board
    const char* rangeeSud;      // below it
    const char* grenierNord[2]; // two lines inside the left store's end of the board
    const char* grenierSud[2];
    const char* sens; // beside the sowing path
};

constexpr Legendes kLegendes[] = {
    {"fr",
     "Nord (Joueur 2) : rangée du haut",
     "Sud (Joueur 1) : rangée du bas",
     {"grenier", "de Nord"},
     {"grenier", "de Sud"},
     "sens du semis"},
    {"en",
     "North (Player 2): top row",
     "South (Player 1): bottom row",
     {"North's", "store"},
     {"South's", "store"},
     "sowing direction"},
};

QString familleDisponible() {
    const QStringList familles = QFontDatabase::families();
    for (const char* voulue : {"DejaVu Sans", "Liberation Sans", "Noto Sans"})
        if (familles.contains(QString::fromLatin1(voulue))) return QString::fromLatin1(voulue);
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

// French typography: no line break before ; : ! ? » or after «.
QString espacesInsecables(QString texte) {
    static const QRegularExpression avant(QStringLiteral(" ([;:!?»])(?=\\s|$|[.,)])"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression apres(QStringLiteral("« "));
    texte.replace(avant, QStringLiteral("\u00a0\\1"));
    texte.replace(apres, QStringLiteral("«\u00a0"));
    return texte;
}

void texteCentre(QPainter& p, QPointF centre, const QString& texte) {
    const QRectF cadre(centre.x() - 700, centre.y() - 50, 1400, 100);
    p.drawText(cadre, Qt::AlignCenter, texte);
}

void pointeDeFleche(QPainter& p, QPointF pointe, qreal angleDegres) {
    QPainterPath fleche;
    fleche.moveTo(0, 0);
    fleche.lineTo(-34, -16);
    fleche.lineTo(-34, 16);
    fleche.closeSubpath();
    p.save();
    p.translate(pointe);
    p.rotate(angleDegres);
    p.fillPath(fleche, kTrait);
    p.restore();
}

// The board at the start of a match, with the game window's own shapes, places and colours
// (ui/formes.h), its seeds and stores counted in the middle of each; around it the names of the
// rows, the column numbers, the two stores and the sowing path, fitted into cible. Board
// coordinates run from (0, 50) to (1250, 550), like the game window; kMonde is the whole drawing.
void dessinerPlateau(QPainter& p, const QRectF& cible, const QString& famille,
                     const Legendes& mots) {
    using namespace geometrie;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(cible.topLeft());
    p.scale(cible.width() / kMonde.width(), cible.height() / kMonde.height());
    p.translate(-kMonde.topLeft());

    // The sowing path: counter-clockwise around the board.
    QPainterPath chemin;
    chemin.moveTo(250, 585);
    chemin.lineTo(1000, 585);
    chemin.arcTo(QRectF(715, 15, 570, 570), 270, 180);
    chemin.lineTo(250, 15);
    chemin.arcTo(QRectF(-35, 15, 570, 570), 90, 180);
    p.setPen(QPen(kTrait, 5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chemin);
    pointeDeFleche(p, QPointF(660, 585), 0);
    pointeDeFleche(p, QPointF(590, 15), 180);
    pointeDeFleche(p, QPointF(1285, 280), -90);
    pointeDeFleche(p, QPointF(-35, 320), 90);

    peindreCorps(p);

    QFont police(famille);
    police.setPixelSize(40);
    p.setFont(police);

    // The stores, Nord's on the left and Sud's on the right, and the pits, each side's own.
    const T_TableauJeu jeu = positionInitiale();
    const T_Fosses fosses = fossesInitiales();
    for (bool sud : {false, true}) peindreReserve(p, sud);
    p.setPen(couleurs::kTexte);
    for (bool sud : {false, true})
        texteCentre(p, QRectF(boiteReserve(sud)).center(),
                    QString::number(sud ? jeu.score_sud : jeu.score_nord));
    for (int ligne = 1; ligne <= kLignes; ++ligne) {
        for (int colonne = 1; colonne <= kColonnes; ++colonne) {
            peindreTrou(p, ligne, colonne, couleurs::couleurProprietaire(fosses(ligne, colonne)));
            p.setPen(couleurs::kTexte);
            texteCentre(p, centreTrou(ligne, colonne),
                        QString::number(jeu.Tableau(ligne, colonne)));
        }
    }

    // Column numbers, in white on the board, above row 1 and below row 2.
    police.setPixelSize(28);
    p.setFont(police);
    p.setPen(Qt::white);
    for (int colonne = 1; colonne <= kColonnes; ++colonne) {
        texteCentre(p, centreTrou(1, colonne) - QPoint(0, 80), QString::number(colonne));
        texteCentre(p, centreTrou(kLignes, colonne) + QPoint(0, 80), QString::number(colonne));
    }

    // Names of the rows and stores, outside the board.
    police.setPixelSize(34);
    police.setBold(true);
    p.setFont(police);
    p.setPen(Qt::black);
    texteCentre(p, QPointF(625, -45), QString::fromUtf8(mots.rangeeNord));
    texteCentre(p, QPointF(625, 645), QString::fromUtf8(mots.rangeeSud));
    police.setPixelSize(26);
    police.setBold(false);
    p.setFont(police);
    p.setPen(Qt::white);
    // Below each store, on two lines.
    for (bool sud : {false, true}) {
        const qreal x = QRectF(boiteReserve(sud)).center().x();
        const char* const* lignes = sud ? mots.grenierSud : mots.grenierNord;
        texteCentre(p, QPointF(x, 380), QString::fromUtf8(lignes[0]));
        texteCentre(p, QPointF(x, 410), QString::fromUtf8(lignes[1]));
    }
    p.setPen(kTrait);
    police.setItalic(true);
    p.setFont(police);
    texteCentre(p, QPointF(1000, 612), QString::fromUtf8(mots.sens));
    p.restore();
}

// The board drawing as an object of the text: the document lays it out like an image and the
// printer's painter draws it.
class ObjetPlateau : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    ObjetPlateau(QString famille, const Legendes& mots)
        : famille_(std::move(famille)), mots_(mots) {}

    QSizeF intrinsicSize(QTextDocument* doc, int, const QTextFormat&) override {
        // Layout units are those of the device the document is laid out for (the PDF writer's
        // when printing); kLargeurImage is in pixels at 96 per inch.
        const QPaintDevice* appareil = doc->documentLayout()->paintDevice();
        const qreal parPixel = appareil ? appareil->logicalDpiX() / 96.0 : 1.0;
        const qreal largeur = kLargeurImage * parPixel;
        return QSizeF(largeur, largeur * kMonde.height() / kMonde.width());
    }
    void drawObject(QPainter* p, const QRectF& rect, QTextDocument*, int,
                    const QTextFormat&) override {
        dessinerPlateau(*p, rect, famille_, mots_);
    }

private:
    QString famille_;
    const Legendes& mots_;
};

// Puts the board drawing where the text shows the image "plateau.png", in a centred paragraph.
void placerPlateau(QTextDocument& doc) {
    for (QTextBlock bloc = doc.begin(); bloc.isValid(); bloc = bloc.next()) {
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isImageFormat() || format.toImageFormat().name() != kImagePlateau) continue;
            QTextCharFormat objet;
            objet.setObjectType(kObjetPlateau);
            QTextCursor curseur(&doc);
            curseur.setPosition(fragment.position());
            curseur.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            curseur.insertText(QString(QChar::ObjectReplacementCharacter), objet);
            QTextBlockFormat centre = bloc.blockFormat();
            centre.setAlignment(Qt::AlignHCenter);
            centre.setTopMargin(6);
            centre.setBottomMargin(6);
            curseur.setBlockFormat(centre);
            return;
        }
    }
}

// More room above the headings than the Markdown import leaves, so that the sections stand apart.
void aererTitres(QTextDocument& doc) {
    for (QTextBlock bloc = doc.begin(); bloc.isValid(); bloc = bloc.next()) {
        QTextBlockFormat format = bloc.blockFormat();
        if (format.headingLevel() < 2) continue;
        format.setTopMargin(16);
        format.setBottomMargin(6);
        QTextCursor(bloc).setBlockFormat(format);
    }
}

// Thin single rules, some padding and a shaded heading row that is repeated when a table runs
// onto the next page.
void habillerTableaux(QTextDocument& doc) {
    for (QTextFrame* cadre : doc.rootFrame()->childFrames()) {
        auto* tableau = qobject_cast<QTextTable*>(cadre);
        if (!tableau) continue;
        QTextTableFormat format = tableau->format();
        format.setBorder(0.8);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(QColor(120, 120, 120));
        format.setBorderCollapse(true);
        format.setCellSpacing(0);
        format.setCellPadding(4);
        format.setHeaderRowCount(1);
        format.setTopMargin(4);
        format.setBottomMargin(8);
        tableau->setFormat(format);
        for (int ligne = 0; ligne < tableau->rows(); ++ligne) {
            for (int colonne = 0; colonne < tableau->columns(); ++colonne) {
                QTextTableCell cellule = tableau->cellAt(ligne, colonne);
                QTextTableCellFormat bord = cellule.format().toTableCellFormat();
                bord.setBorder(0.8);
                bord.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                bord.setBorderBrush(QColor(120, 120, 120));
                if (ligne == 0) bord.setBackground(QColor(235, 225, 210));
                cellule.setFormat(bord);
            }
        }
    }
}

// The document's first heading ("# ..."), which names the PDF.
QString premierTitre(const QString& texte) {
    static const QRegularExpression titre(QStringLiteral("^# +(.+?) *$"),
                                          QRegularExpression::MultilineOption);
    return titre.match(texte).captured(1);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const Legendes* mots = &kLegendes[0];
    if (arguments.size() == 4 && arguments[0] == QStringLiteral("--langue")) {
        mots = nullptr;
        for (const Legendes& l : kLegendes)
            if (arguments[1] == QString::fromLatin1(l.langue)) mots = &l;
        arguments = arguments.mid(2);
    }
    if (arguments.size() != 2 || mots == nullptr) {
        std::fprintf(stderr, "usage : regles-pdf [--langue fr|en] SOURCE.md SORTIE.pdf\n");
        return 2;
    }
    const QString source = arguments[0];
    const QString sortie = arguments[1];
    const bool francais = qstrcmp(mots->langue, "fr") == 0;

    QFile fichier(source);
    if (!fichier.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "regles-pdf : impossible de lire %s\n", qPrintable(source));
        return 1;
    }
    QString texte = QString::fromUtf8(fichier.readAll());
    const QString titre = premierTitre(texte);
    if (francais) texte = espacesInsecables(texte);
    if (titre.isEmpty()) {
        std::fprintf(stderr, "regles-pdf : %s n'a pas de titre (# ...)\n", qPrintable(source));
        return 1;
    }

    const QString famille = familleDisponible();
    QFont police(famille);
    police.setStyleHint(QFont::SansSerif);
    // No ligatures, so that the text copied or searched in the PDF reads as written.
    police.setStyleStrategy(QFont::PreferNoShaping);
    police.setPointSizeF(10.5);

    QTextDocument doc;
    doc.setDefaultFont(police);
    doc.setDocumentMargin(0);
    doc.setMarkdown(texte, QTextDocument::MarkdownDialectGitHub);
    ObjetPlateau plateau(famille, *mots);
    doc.documentLayout()->registerHandler(kObjetPlateau, &plateau);
    placerPlateau(doc);
    aererTitres(doc);
    habillerTableaux(doc);

    QFile::remove(sortie);
    {
        QPdfWriter pdf(sortie);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        pdf.setTitle(titre);
        pdf.setCreator(QStringLiteral("Nolvara"));
        doc.print(&pdf);
    }
    if (QFileInfo(sortie).size() == 0) {
        std::fprintf(stderr, "regles-pdf : %s n'a pas pu être écrit\n", qPrintable(sortie));
        return 1;
    }
    return 0;
}

#include "regles-pdf.moc"
