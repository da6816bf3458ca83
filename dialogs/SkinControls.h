// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls every skinned window is built of: pictures, transparent click areas over words
// and glyphs painted in a picture, and the title-strip drag.

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <string>
#include <string_view>

// One control: a picture painted at (0, 0), or nothing at all (a transparent label over the
// window's picture). It reports the mouse the way the window handlers want it: a press and a
// release with any button, moves, and a click (left button pressed and released over it).
// The picture may have more pixels a unit than 1 (its device pixel ratio): it is painted at its
// size in units, pixel for pixel on a screen of its ratio and scaled smoothly on another.
class SkinControl : public QWidget {
    Q_OBJECT
public:
    SkinControl(QWidget* parent, const char* objectName, const QRect& geometry);

    const QImage& picture() const { return m_picture; }
    // The picture is drawn into in place by the board painter; update() shows the change.
    QImage& picture() { return m_picture; }
    void setPicture(QImage picture);
    // The embedded picture `name` at the scale for this control's screen, decoded again by
    // itself when it is painted on a screen that wants the other scale. An unknown name leaves
    // the control without a picture; false then.
    bool setEmbeddedPicture(std::string_view name);
    void setHandCursor();

signals:
    void mouseDown(Qt::MouseButton button, QPoint pos, QPointF globalPos);
    void mouseMove(QPoint pos, QPointF globalPos);
    void mouseUp(Qt::MouseButton button, QPoint pos, QPointF globalPos);
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage m_picture;
    std::string m_pictureName;  // of an embedded picture; empty for one set by setPicture
    bool m_leftPressed = false;
};

// A caption over the window's picture that reports moves and clicks like a SkinControl (a menu
// item). Its text colour is the palette's WindowText.
class SkinLabel : public QLabel {
    Q_OBJECT
public:
    SkinLabel(QWidget* parent, const char* objectName, const QRect& geometry,
              const QString& caption);

signals:
    void mouseMove();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_leftPressed = false;
};

// A plain caption that takes no part in the mouse (a separator line).
QLabel* MakeCaption(QWidget* parent, const char* objectName, const QRect& geometry,
                    const QString& caption);

// Sets the caption's text colour.
void SetTextColour(QLabel* label, const QColor& colour);

// A panel: a borderless container that shows or hides the controls it holds.
QWidget* MakePanel(QWidget* parent, const char* objectName, const QRect& geometry);

// Decodes the embedded JPEG `name` into the control's picture (setEmbeddedPicture). False,
// leaving the control without a picture, when the resource is missing or cannot be decoded.
bool LoadJpegIntoImage(std::string_view name, SkinControl& image);

// Drags a frameless window by a strip: press starts, each move shifts the window by the
// distance the cursor moved on the screen, release ends. Screen positions come from the mouse
// event, not from the cursor, so synthetic events drag too. At least DragKeptVisible of the
// strip (all of it when smaller) stays on the screen under the cursor, so the window can always
// be caught again.
class TitleStripDrag {
public:
    explicit TitleStripDrag(QWidget& window) : m_window(window) {}
    // Drags by `strip`: its presses, moves and releases drive the drag.
    void attach(SkinControl& strip);
    void press(QPointF globalPos);
    void move(QPointF globalPos);
    void release();
    bool dragging() const { return m_dragging; }

private:
    QWidget& m_window;
    const QWidget* m_strip = nullptr;
    bool m_dragging = false;
    QPoint m_grab;  // the cursor's offset from the window's corner at the press
};

inline constexpr QSize DragKeptVisible{100, 20};

// The window position nearest to `wanted` that keeps `kept` (or all of `strip`, when smaller)
// of `strip` (in window coordinates) inside `available`.
QPoint KeepStripOnScreen(QPoint wanted, const QRect& strip, const QRect& available,
                         QSize kept = DragKeptVisible);

// Makes `window` the one its module's free functions act on: while it lives, the module
// variable `slot` (FWarning, FMenu, ...) points at it. A window created later takes the slot
// over; the slot empties only when the window that holds it is destroyed.
template <typename Window>
class Registration {
public:
    Registration(Window*& slot, Window* window) : m_slot(slot), m_window(window) {
        m_slot = window;
    }
    ~Registration() {
        if (m_slot == m_window) {
            m_slot = nullptr;
        }
    }
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

private:
    Window*& m_slot;
    Window* m_window;
};

// Keeps a rectangle of `size` placed at `wanted` within `available`, moving it no more than
// needed; a rectangle larger than `available` keeps its top left corner inside.
QPoint KeepOnScreen(QPoint wanted, QSize size, const QRect& available);
// The top left corner that centres `size` in `available`.
QPoint CentredIn(const QRect& available, QSize size);
// The available geometry of the screen that shows `window` (the primary screen without one).
QRect AvailableScreenGeometry(const QWidget* window);
