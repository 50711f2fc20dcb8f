#include "ui/fenetreqt.h"

#include "ui/Unit2.h"
#include "ui/paintbox.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

namespace nolvara {

CrochetsFenetre& crochetsFenetre() {
    static CrochetsFenetre c;
    return c;
}

void afficherMessage(QWidget* parent, const QString& texte) {
    if (const auto& m = crochetsFenetre().message) {
        m(texte.toStdString());
        return;
    }
    QMessageBox boite(QMessageBox::NoIcon, QStringLiteral("Nolvara"), texte, QMessageBox::Ok,
                      parent);
    boite.setWindowModality(Qt::ApplicationModal);
    boite.exec();
}

void ouvrirDocument(const QUrl& url) {
    if (const auto& o = crochetsFenetre().ouvrir) {
        o(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

void FenetreQt::message(const std::string& texte) {
    afficherMessage(&form_, QString::fromStdString(texte));
}

void FenetreQt::repeindre() {
    form_.PaintBox1->repaint();
}

void FenetreQt::traiterEvenements() {
    QCoreApplication::processEvents();
}

void FenetreQt::pause(int millisecondes) {
    if (const auto& p = crochetsFenetre().pause) {
        p(millisecondes);
        return;
    }
    // The window keeps painting and takes close requests meanwhile; presses find feu set.
    QEventLoop boucle;
    QTimer::singleShot(millisecondes, &boucle, &QEventLoop::quit);
    boucle.exec();
}

void FenetreQt::fermer() {
    form_.demanderFermeture();
}

void FenetreQt::texteLabel(const std::string& texte) {
    form_.Label1->setText(QString::fromStdString(texte));
    form_.Label1->adjustSize();
}

} // namespace nolvara
