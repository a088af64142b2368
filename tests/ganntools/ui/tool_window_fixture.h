// The tool windows' tests: the windows they open, deleted after each test, and the messages recorded.
#pragma once

#include "platform/messages.h"

#include <QList>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

class ToolWindowFixture : public ::testing::Test {
protected:
    void SetUp() override { platform::setMessageSink(&messages); }
    void TearDown() override {
        for (const QPointer<QWidget>& w : windows)
            delete w.data();
        platform::setMessageSink(nullptr);
    }
    // Shown, and deleted after the test.
    template <class W> W* keep(W* w) {
        windows.append(w);
        w->show();
        return w;
    }
    QTemporaryDir dir;
    platform::RecordingMessageSink messages;
    QList<QPointer<QWidget>> windows;
};
