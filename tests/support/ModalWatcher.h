// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers modal windows for a test: armed before the call that opens them, it polls for the
// active modal window and runs its steps in order, one per window that turns up. Scoped to the
// test: when it is destroyed it stops, so nothing it holds can act in a later test. A watcher
// that waits too long closes every modal window, so a failing test ends instead of hanging.

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ModalWatcher {
public:
    // One step: the object name of the modal window it waits for, and what to do with it.
    using Action = std::function<void(QWidget* modal)>;

    explicit ModalWatcher(int timeoutMs = 10000) : m_state(std::make_shared<State>()) {
        m_state->timeoutMs = timeoutMs;
        schedule(m_state);
    }
    ~ModalWatcher() { m_state->stopped = true; }
    ModalWatcher(const ModalWatcher&) = delete;
    ModalWatcher& operator=(const ModalWatcher&) = delete;

    ModalWatcher& on(std::string windowName, Action action) {
        m_state->steps.push_back({std::move(windowName), std::move(action)});
        return *this;
    }
    // The names of the modal windows answered so far, in order.
    const std::vector<std::string>& seen() const { return m_state->seen; }
    bool allAnswered() const { return m_state->steps.empty(); }
    bool timedOut() const { return m_state->timedOut; }

    // The text of the message box on screen.
    static QString messageText(QWidget* box) {
        auto* text = box->findChild<QLabel*>("LTekstWarning");
        return text != nullptr ? text->text() : QString();
    }

private:
    struct Step {
        std::string windowName;
        Action action;
    };
    struct State {
        std::deque<Step> steps;
        std::vector<std::string> seen;
        QPointer<QWidget> lastAnswered;
        int timeoutMs = 0;
        int waitedMs = 0;
        bool stopped = false;
        bool timedOut = false;
    };
    static constexpr int PollMs = 10;

    // A fresh single-shot per poll, armed before the step runs: a step that opens another modal
    // window blocks in its nested loop, and the next poll must still come.
    static void schedule(const std::shared_ptr<State>& state) {
        QTimer::singleShot(PollMs, qApp, [state] { poll(state); });
    }

    static void poll(const std::shared_ptr<State>& state) {
        if (state->stopped) {
            return;
        }
        schedule(state);
        QWidget* modal = QApplication::activeModalWidget();
        if (state->steps.empty()) {
            return;
        }
        state->waitedMs += PollMs;
        if (state->waitedMs > state->timeoutMs) {
            state->timedOut = true;
            state->steps.clear();
            while (QWidget* open = QApplication::activeModalWidget()) {
                open->close();
                if (QApplication::activeModalWidget() == open) {
                    open->hide();
                }
            }
            return;
        }
        if (modal == nullptr || !modal->isVisible() ||
            modal->objectName().toStdString() != state->steps.front().windowName) {
            return;
        }
        Step step = std::move(state->steps.front());
        state->steps.pop_front();
        state->seen.push_back(step.windowName);
        state->waitedMs = 0;
        step.action(modal);
    }

    std::shared_ptr<State> m_state;
};
