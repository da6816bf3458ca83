// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/SkinControls.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

#include "platform/qt/Resources.h"

SkinControl::SkinControl(QWidget* parent, const char* objectName, const QRect& geometry)
    : QWidget(parent) {
    setObjectName(QString::fromLatin1(objectName));
    setGeometry(geometry);
    // NoFocus keeps keyboard focus from ever landing on a control.
    setFocusPolicy(Qt::NoFocus);
}

void SkinControl::setPicture(QImage picture) {
    // Clearing the name stops paintEvent from decoding again and replacing a picture that was set
    // directly.
    m_pictureName.clear();
    m_picture = std::move(picture);
    // A picture that covers the control needs nothing painted below it.
    const QSizeF units = m_picture.deviceIndependentSize();
    // The control is marked opaque only when the picture, in units, covers the whole control and
    // has no alpha channel. For example, a 200x50 picture without alpha on a 200x50 control
    // qualifies; otherwise Qt paints the background underneath first.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_picture.isNull() && units.width() >= width() &&
                                              units.height() >= height() &&
                                              !m_picture.hasAlphaChannel());
    update();
}

bool SkinControl::setEmbeddedPicture(std::string_view name) {
    setPicture(DecodeEmbeddedPicture(name, PictureScaleFor(devicePixelRatioF())));
    if (m_picture.isNull()) {
        return false;
    }
    // The name is recorded only after a successful decode, so a failed decode leaves it empty and
    // paintEvent does not retry.
    m_pictureName = name;
    return true;
}

void SkinControl::setHandCursor() {
    setCursor(Qt::PointingHandCursor);
}

void SkinControl::paintEvent(QPaintEvent* event) {
    const qreal screenRatio = devicePixelRatioF();
    if (!m_pictureName.empty() &&
        PictureScaleFor(screenRatio) != static_cast<int>(m_picture.devicePixelRatio())) {
        // The window has moved to a screen of another ratio since the picture was decoded.
        const std::string name = m_pictureName;
        // This goes through a copy because setPicture clears m_pictureName, and a view of the
        // member would then point into a cleared string.
        setEmbeddedPicture(name);
    }
    if (m_picture.isNull()) {
        return;
    }
    QPainter painter(this);
    const QRect area = event->rect();
    const qreal scale = m_picture.devicePixelRatio();
    // At ratio 1, the picture's pixels under the area are copied one for one, with no scaling.
    if (scale == 1.0) {
        painter.drawImage(area.topLeft(), m_picture, area);
        return;
    }
    // The picture's pixels under `area`: one for one at the picture's own ratio, smoothly
    // scaled down at a ratio between 1 and 2.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, screenRatio != scale);
    painter.drawImage(
        QRectF(area), m_picture,
        QRectF(area.x() * scale, area.y() * scale, area.width() * scale, area.height() * scale));
}

void SkinControl::mousePressEvent(QMouseEvent* event) {
    // Only a left press arms a click, but mouseDown is emitted for every button.
    if (event->button() == Qt::LeftButton) {
        m_leftPressed = true;
    }
    emit mouseDown(event->button(), event->position().toPoint(), event->globalPosition());
}

void SkinControl::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMove(event->position().toPoint(), event->globalPosition());
}

void SkinControl::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs a left press on this control and a left release inside its rectangle.
    // Releasing after dragging out of the control gives no click.
    const bool click = event->button() == Qt::LeftButton && m_leftPressed &&
                       rect().contains(event->position().toPoint());
    // The flag is reset on every left release, so each click needs a new press.
    if (event->button() == Qt::LeftButton) {
        m_leftPressed = false;
    }
    // mouseUp is emitted before clicked.
    emit mouseUp(event->button(), event->position().toPoint(), event->globalPosition());
    if (click) {
        emit clicked();
    }
}

SkinLabel::SkinLabel(QWidget* parent, const char* objectName, const QRect& geometry,
                     const QString& caption)
    : QLabel(caption, parent) {
    setObjectName(QString::fromLatin1(objectName));
    setGeometry(geometry);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    // Mouse tracking delivers moves with no button held, so hovering alone emits mouseMove.
    setMouseTracking(true);
}

// Unlike SkinControl, a press here emits no signal; it only arms the click.
void SkinLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_leftPressed = true;
    }
}

void SkinLabel::mouseMoveEvent(QMouseEvent*) {
    emit mouseMove();
}

void SkinLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The same click rule as SkinControl applies: a left press here, then a left release inside
    // the label.
    const bool click = event->button() == Qt::LeftButton && m_leftPressed &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        m_leftPressed = false;
    }
    if (click) {
        emit clicked();
    }
}

QLabel* MakeCaption(QWidget* parent, const char* objectName, const QRect& geometry,
                    const QString& caption) {
    // This is a plain QLabel without mouse tracking or signals of its own.
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setGeometry(geometry);
    label->setFocusPolicy(Qt::NoFocus);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(0);
    label->setIndent(0);
    return label;
}

void SetTextColour(QLabel* label, const QColor& colour) {
    // Only the WindowText role is changed; the label's other palette colours are kept.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QWidget* MakePanel(QWidget* parent, const char* objectName, const QRect& geometry) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(objectName));
    panel->setGeometry(geometry);
    panel->setFocusPolicy(Qt::NoFocus);
    return panel;
}

bool LoadJpegIntoImage(std::string_view name, SkinControl& image) {
    return image.setEmbeddedPicture(name);
}

void TitleStripDrag::attach(SkinControl& strip) {
    m_strip = &strip;
    // The strip is the context of each connection, so the connections end when the strip is
    // destroyed. Until then the lambdas use this, so the drag object must live at least as long.
    QObject::connect(&strip, &SkinControl::mouseDown, &strip,
                     [this](Qt::MouseButton, QPoint, QPointF global) { press(global); });
    QObject::connect(&strip, &SkinControl::mouseMove, &strip,
                     [this](QPoint, QPointF global) { move(global); });
    // mouseUp with any button ends the drag, just as mouseDown with any button starts it.
    QObject::connect(&strip, &SkinControl::mouseUp, &strip, [this] { release(); });
}

void TitleStripDrag::press(QPointF globalPos) {
    m_dragging = true;
    // The offset is kept for the whole drag. For example, a window at (100, 100) pressed at (130,
    // 110) gives a grab of (30, 10).
    m_grab = globalPos.toPoint() - m_window.pos();
}

void TitleStripDrag::move(QPointF globalPos) {
    if (!m_dragging) {
        return;
    }
    const QPoint now = globalPos.toPoint();
    // With a grab of (30, 10), the cursor at (230, 160) puts the window at (200, 150).
    QPoint wanted = now - m_grab;
    if (m_strip != nullptr) {
        // The screen the cursor is on: the window follows the cursor from screen to screen.
        const QScreen* screen = QGuiApplication::screenAt(now);
        const QRect available =
            screen != nullptr ? screen->availableGeometry() : AvailableScreenGeometry(&m_window);
        // This is the strip's rectangle in the window's coordinates, as KeepStripOnScreen expects.
        const QRect strip(m_strip->mapTo(&m_window, QPoint(0, 0)), m_strip->size());
        wanted = KeepStripOnScreen(wanted, strip, available);
    }
    m_window.move(wanted);
}

QPoint KeepStripOnScreen(QPoint wanted, const QRect& strip, const QRect& available, QSize kept) {
    // An invalid area, such as the empty QRect returned when there is no screen, places no limit.
    if (!available.isValid()) {
        return wanted;
    }
    // The kept size shrinks to the strip's size when the strip is smaller.
    const int keptWidth = std::min(kept.width(), strip.width());
    const int keptHeight = std::min(kept.height(), strip.height());
    // The strip's left edge may go no further right than keptWidth before the screen's right
    // edge, and its right edge no further left than keptWidth after the screen's left edge.
    const int minX = available.left() + keptWidth - strip.right() - 1;
    // For example, with a screen spanning x 0..1919, a strip spanning x 0..399 and keptWidth 100,
    // minX is 0 + 100 - 399 - 1 = -300 and maxX is 1919 + 1 - 100 - 0 = 1820. At x -300, strip
    // pixels -300..99 are on the screen, 100 of them.
    const int maxX = available.right() + 1 - keptWidth - strip.left();
    const int minY = available.top() + keptHeight - strip.bottom() - 1;
    const int maxY = available.bottom() + 1 - keptHeight - strip.top();
    // Taking max(minX, maxX) keeps std::clamp's lower bound no greater than its upper bound when
    // the screen is smaller than the kept part.
    return {std::clamp(wanted.x(), minX, std::max(minX, maxX)),
            std::clamp(wanted.y(), minY, std::max(minY, maxY))};
}

void TitleStripDrag::release() {
    m_dragging = false;
}

QPoint KeepOnScreen(QPoint wanted, QSize size, const QRect& available) {
    if (!available.isValid()) {
        return wanted;
    }
    // min is applied before max, so an oversized rectangle ends at the left edge. For example,
    // with a width of 1000 from 0 and a size of 1200, min gives at most -200, and max then gives
    // 0.
    const int x =
        std::max(available.left(),
                 std::min(wanted.x(), available.left() + available.width() - size.width()));
    const int y =
        std::max(available.top(),
                 std::min(wanted.y(), available.top() + available.height() - size.height()));
    return {x, y};
}

QPoint CentredIn(const QRect& available, QSize size) {
    // The halves use integer division, and a size larger than the area gives a negative offset.
    // For example, a width of 1920 from 0 and a size of 800 give 560.
    return {available.left() + (available.width() - size.width()) / 2,
            available.top() + (available.height() - size.height()) / 2};
}

QRect AvailableScreenGeometry(const QWidget* window) {
    // A null window or a window without a screen falls back to the primary screen. With no screen
    // at all, the result is an empty QRect, which KeepOnScreen and KeepStripOnScreen treat as no
    // limit.
    const QScreen* screen = window != nullptr ? window->screen() : nullptr;
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? screen->availableGeometry() : QRect();
}
