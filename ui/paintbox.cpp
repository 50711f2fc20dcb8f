#include "ui/paintbox.h"

#include <QMouseEvent>
#include <QPainter>

namespace nolvara {

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

void TPaintBox::paintEvent(QPaintEvent*) {
    if (!OnPaint) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    OnPaint(p);
}

void TPaintBox::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (!OnMouseDown) return;
    const QPoint pt = e->position().toPoint();
    OnMouseDown(e->button(), e->modifiers(), pt.x(), pt.y());
}

} // namespace nolvara
