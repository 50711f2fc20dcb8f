// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// One paint of the board into an image laid out as a window's, every shape stroked or with the
// pictures kept between paints, at the window's size (and, stroked, at twice its density).
//   QT_QPA_PLATFORM=offscreen nolvara-bench-dessin
#include "ui/dessin.h"
#include "ui/apparence.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

namespace nolvara {
namespace {

// A match under way: every fill on some pit, counts of two figures.
VuePlateau enCours() {
    VuePlateau v;
    v.partie.nbJoueurs = 1;
    v.partie.colonneCPU = 3;
    v.partie.TableauFosses(1, 2) = kPersonne;
    v.partie.TableauJeu.Tableau(2, 5) = 12;
    v.partie.TableauJeu.score_sud = 17;
    v.dernierCoup = {2, 5};
    return v;
}

void Peinture(benchmark::State& etat, bool garde) {
    const double dpr = static_cast<double>(etat.range(0));
    QImage img((QSizeF(1300, 609) * dpr).toSize(), QImage::Format_RGB32);
    img.setDevicePixelRatio(dpr);
    img.fill(QColor(239, 239, 239));
    const QFont police = policeSegoe(12);
    const VuePlateau v = enCours();
    FondPlateau fond;
    for (auto _ : etat) {
        QPainter p(&img);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        dessinerPlateau(p, police, v, garde ? &fond : nullptr);
        benchmark::DoNotOptimize(img.constBits());
    }
}
void PeintureTraits(benchmark::State& etat) {
    Peinture(etat, false);
}
void PeintureGardee(benchmark::State& etat) {
    Peinture(etat, true);
}
BENCHMARK(PeintureTraits)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
// At twice the density the pictures don't serve: copying them took 2.1 ms, stroking 1.6 to 2.1.
BENCHMARK(PeintureGardee)->Arg(1)->Unit(benchmark::kMicrosecond);

// What a board pays once: its pictures, made at its second paint.
void ImagesFaites(benchmark::State& etat) {
    const double dpr = static_cast<double>(etat.range(0));
    QImage img((QSizeF(1300, 609) * dpr).toSize(), QImage::Format_RGB32);
    img.setDevicePixelRatio(dpr);
    for (auto _ : etat) {
        FondPlateau fond;
        QPainter p(&img);
        fond.pour(p.deviceTransform());
        benchmark::DoNotOptimize(fond.pour(p.deviceTransform()));
    }
}
BENCHMARK(ImagesFaites)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace nolvara

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
