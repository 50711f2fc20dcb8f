// A drawing surface without a background of its own: it hands its paint and mouse-press events
// to the window that owns it.
#pragma once

#include <QWidget>

#include <functional>

class QPainter;

namespace nolvara {

class TPaintBox : public QWidget {
    Q_OBJECT
public:
    using Peinture = std::function<void(QPainter&)>;
    // Button, modifier keys and the point in the surface's own pixels.
    using Pression = std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)>;

    explicit TPaintBox(QWidget* parent = nullptr);

    Peinture OnPaint;
    Pression OnMouseDown;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
};

} // namespace nolvara
