#include "ui/Unit2.h"

#include "cpu/choix.h"
#include "game/globals.h"
#include "game/jouer.h"
#include "game/manche.h"
#include "ui/apparence.h"
#include "ui/paintbox.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include <cmath>

namespace nolvara {

TForm2* Form2 = nullptr;

namespace {

const QColor kMarron(128, 0, 0);
const QColor kJaune(255, 255, 0);
const QColor kRouge(255, 0, 0);
const QColor kCyan(0, 255, 255);
const QColor kBlanc(255, 255, 255);

// The drawing surface as the paint routine uses it: an outline (width and colour), a fill
// colour and a font kept from one operation to the next. Boxes exclude their right and bottom
// edges; text is opaque, its cell filled with the fill colour.
class Canevas {
public:
    Canevas(QPainter& p, const QFont& police, const QColor& couleurPolice)
        : p_(p), police_(police), couleurPolice_(couleurPolice) {}

    void largeurTrait(int largeur) { trait_.setWidth(largeur); }
    void couleurTrait(const QColor& c) { trait_.setColor(c); }
    void couleurFond(const QColor& c) { fond_ = c; }
    void police(const QFont& f) { police_ = f; }

    void rectangle(int x1, int y1, int x2, int y2) {
        preparerForme();
        p_.drawRect(QRect(x1, y1, x2 - x1, y2 - y1));
    }
    void ellipse(int x1, int y1, int x2, int y2) {
        preparerForme();
        p_.drawEllipse(QRect(x1, y1, x2 - x1, y2 - y1));
    }
    void texte(int x, int y, const QString& s) {
        p_.setFont(police_);
        const QFontMetrics fm = p_.fontMetrics();
        p_.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), fond_);
        p_.setPen(couleurPolice_);
        p_.setBrush(Qt::NoBrush);
        p_.drawText(QPoint(x, y + fm.ascent()), s);
    }

private:
    void preparerForme() {
        QPen pen(trait_);
        pen.setStyle(Qt::SolidLine);
        p_.setPen(pen);
        p_.setBrush(fond_);
    }

    QPainter& p_;
    QPen trait_{Qt::black, 1};
    QColor fond_ = Qt::white;
    QFont police_;
    QColor couleurPolice_;
};

// regles.pdf in the current directory, else the copy installed with the program.
QString cheminRegles() {
    const QString ici = QDir::current().absoluteFilePath(QStringLiteral("regles.pdf"));
    if (QFileInfo::exists(ici)) return ici;
    const QString aCote = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                          QStringLiteral("/../share/nolvara/regles.pdf"));
    if (QFileInfo::exists(aCote)) return aCote;
#ifdef NOLVARA_REGLES_INSTALLEES
    const QString installe = QStringLiteral(NOLVARA_REGLES_INSTALLEES);
    if (QFileInfo::exists(installe)) return installe;
#endif
    return ici;
}

} // namespace

bool trouSousPoint(int X, int Y, std::int32_t& ligne, std::int32_t& colonne) {
    colonne = -1;
    for (int i = 1; i <= kLignes; ++i) {
        for (int j = 1; j <= kColonnes; ++j) {
            const int centerx = (140 * j + 90 + 140 * j + 190) / 2;
            const int centery = (140 * i + 40 + 140 * i + 140) / 2;
            const float distance_ =
                std::hypot(static_cast<float>(X - centerx), static_cast<float>(Y - centery));
            if (distance_ <= 40.0f) {
                ligne = i;
                colonne = j;
                return true;
            }
        }
    }
    return false;
}

// Counts a press, the opening or a close request as being handled; a close asked for meanwhile
// is carried out when the outermost handling ends.
class TForm2::Traitement {
public:
    explicit Traitement(TForm2& f) : f_(f) { ++f_.traitement_; }
    ~Traitement() {
        if (--f_.traitement_ == 0 && f_.fermetureDemandee_) {
            f_.fermetureDemandee_ = false;
            f_.close();
        }
    }
    Traitement(const Traitement&) = delete;
    Traitement& operator=(const Traitement&) = delete;

private:
    TForm2& f_;
};

TForm2::TForm2(QWidget* parent) : QDialog(parent), fenetre_(*this) {
    setWindowTitle(QStringLiteral("Nolvara"));
    setFont(policeSegoe(12));
    setFixedSize(1298, 799);
    setSizeGripEnabled(false);
    setAttribute(Qt::WA_QuitOnClose, false);

    Button1 = new QPushButton(QStringLiteral("Aide"), this);
    Button1->setGeometry(40, 680, 153, 49);
    Button1->setAutoDefault(false);
    Button1->setDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

    PaintBox1 = new TPaintBox(this);
    PaintBox1->setGeometry(24, 65, 1300, 609);
    PaintBox1->OnPaint = [this](QPainter& p) { PaintBox1Paint(p); };
    PaintBox1->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
        PaintBox1MouseDown(b, m, x, y);
    };

    Label1 = new QLabel(this);
    Label1->setFont(policeSegoe(23));
    Label1->setMinimumHeight(31);
    Label1->move(160, 24);
    Label1->adjustSize();

    fenetrePrecedente_ = installerFenetre(&fenetre_);
}

TForm2::~TForm2() {
    installerFenetre(fenetrePrecedente_);
}

void TForm2::PaintBox1Paint(QPainter& p) {
    Canevas c(p, PaintBox1->font(), PaintBox1->palette().color(QPalette::WindowText));
    c.largeurTrait(2);
    c.couleurFond(kMarron);
    c.couleurTrait(kMarron);
    c.police(policeComic(27));
    c.rectangle(220, 51, 1000, 550);
    c.ellipse(0, 50, 500, 550);
    c.ellipse(750, 50, 1250, 550);
    c.texte(85, 350, QStringLiteral("Joueur2"));
    c.texte(1065, 350, QStringLiteral("Joueur1"));
    c.couleurFond(kJaune);
    c.ellipse(75, 225, 200, 350);
    c.ellipse(1050, 225, 1175, 350);
    c.texte(130, 270, QString::number(TableauJeu.score_nord));
    c.texte(1105, 270, QString::number(TableauJeu.score_sud));

    const int ligneCPU = ligneDe(joueurCPU);
    for (int I = 1; I <= kLignes; ++I) {
        for (int J = 1; J <= kColonnes; ++J) {
            if (nbJoueurs == 1 && J == colonneCPU && I == ligneCPU)
                c.couleurFond(kCyan);
            else if (TableauFosses(I, J) == kNord)
                c.couleurFond(kRouge);
            else if (TableauFosses(I, J) == kSud)
                c.couleurFond(kJaune);
            else
                c.couleurFond(kBlanc);
            c.ellipse(140 * J + 90, 140 * I + 40, 140 * J + 190, 140 * I + 140);
            c.texte(140 * J + 135, 140 * I + 70, QString::number(TableauJeu.Tableau(I, J)));
        }
    }

    // While a move is shown the waiting text keeps the fill of the last pit drawn.
    if (feu) {
        c.texte(500, 50, QStringLiteral("Patientez ..."));
    } else if (joueur) {
        c.couleurFond(kJaune);
        c.texte(500, 50, QStringLiteral("A J1 de jouer"));
    } else {
        c.couleurFond(kRouge);
        c.texte(500, 50, QStringLiteral("A J2 de jouer"));
    }
}

void TForm2::refuser(const char* texte, bool& bon) {
    fenetre_.message(texte);
    bon = false;
    feu = false;
}

void TForm2::PaintBox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    // A press that arrives while an earlier one (the computer's replies included) or the
    // opening is still being handled is dropped, and so is one that reaches a board already
    // closed at the end of its match.
    if (traitement_ > 0 || !isVisible()) return;
    if (feu) return;
    if (nbJoueurs == 1 && joueur == joueurCPU) return;
    Traitement t(*this);

    std::int32_t ligne = 0, colonne = -1, gagne_ = kEnCours;
    bool joueur_suivant = joueur, bon = true;
    feu = true;
    trouSousPoint(X, Y, ligne, colonne);
    if (colonne < 1 || colonne > kColonnes || ligne < 1 || ligne > kLignes)
        return refuser(kMsgPasUnTrou, bon);
    if (TableauJeu.Tableau(ligne, colonne) == 0) return refuser(kMsgTrouVide, bon);
    if (TableauFosses(ligne, colonne) != codeDe(joueur)) return refuser(kMsgPasAVous, bon);

    TableauJeu =
        jouer(joueur, TableauJeu, false, colonne, ligne, joueur_suivant, bon, gagne_, true);
    if (finPartie(gagne_, TableauJeu)) {
        demanderFermeture();
        feu = false;
        return;
    }
    if (bon) joueur = joueur_suivant;
    // A move that ended the round names no next side: the recorded side opens the new round.
    if (gagne_ != kEnCours) joueur = joueurQuiCommence;
    PaintBox1->repaint();
    QCoreApplication::processEvents();
    if (nbJoueurs == 1 && joueur == joueurCPU) tourCPU();
    feu = false;
}

void TForm2::tourCPU() {
    Traitement t(*this);
    while (joueur == joueurCPU) {
        const std::uint8_t choix = jouerCPU();
        if (choix == 0) return; // no legal move: the turn ends without a move
        colonneCPU = choix;
        std::int32_t gagne_ = kEnCours;
        bool joueur_suivant = joueur, bon = true;
        TableauJeu = jouer(joueurCPU, TableauJeu, false, colonneCPU, ligneDe(joueurCPU),
                           joueur_suivant, bon, gagne_, true);
        joueur = joueur_suivant;
        PaintBox1->repaint();
        QCoreApplication::processEvents();
        if (finPartie(gagne_, TableauJeu)) {
            demanderFermeture();
            return;
        }
        if (gagne_ != kEnCours) joueur = joueurQuiCommence;
    }
}

void TForm2::FormShow() {
    inittableau();
}

void TForm2::FormActivate() {
    if (!isVisible()) return;
    {
        Traitement t(*this);
        inittableau();
        score_sud = 0;
        score_nord = 0;
        updateLabelManche();
        for (int c = 1; c <= kColonnes; ++c) {
            TableauFosses(1, c) = kNord;
            TableauFosses(2, c) = kSud;
        }
        PaintBox1->update();
        if (nbJoueurs == 1 && joueur == joueurCPU) tourCPU();
    }
    emit ouvertureTerminee();
}

void TForm2::Button1Click() {
    ouvrirDocument(QUrl::fromLocalFile(cheminRegles()));
}

void TForm2::demanderFermeture() {
    if (traitement_ > 0)
        fermetureDemandee_ = true;
    else
        close();
}

void TForm2::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    centrerSurEcran(this);
    FormShow();
    // The activation follows the show once per opening, whatever the window system does.
    QMetaObject::invokeMethod(this, &TForm2::FormActivate, Qt::QueuedConnection);
}

void TForm2::closeEvent(QCloseEvent* e) {
    if (traitement_ > 0) {
        fermetureDemandee_ = true;
        e->ignore();
        return;
    }
    // Let pending events through before closing; presses that arrive meanwhile are dropped.
    ++traitement_;
    QCoreApplication::processEvents();
    --traitement_;
    fermetureDemandee_ = false;
    e->accept();
}

void TForm2::reject() {
    close();
}

void TForm2::keyPressEvent(QKeyEvent* e) {
    // The board window has no keyboard shortcut for closing.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace nolvara
