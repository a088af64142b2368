// The message sink: tests capture messages; the installed sink is the one in use.
#include "platform/messages.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The sink is reached through messages() only while installed: after setMessageSink(nullptr) the
// third show goes elsewhere, so the sink records just the first two texts.
TEST(Messages, InstalledSinkReceivesAndAnswers) {
    RecordingMessageSink sink;
    sink.answer = MessageAnswer::No;
    setMessageSink(&sink);
    // Expects Ok although the preset answer is No, so a show given only a text does not pass that
    // preset through.
    EXPECT_EQ(messages().show(QStringLiteral("已经运行！")), MessageAnswer::Ok);
    EXPECT_EQ(messages().show(QStringLiteral("删除?"), QStringLiteral("t"), MessageButtons::YesNo),
              MessageAnswer::No);
    setMessageSink(nullptr);
    messages().show(QStringLiteral("elsewhere"));
    EXPECT_EQ(sink.texts, QStringList({QStringLiteral("已经运行！"), QStringLiteral("删除?")}));
    // A show without a title records an empty QString, which keeps titles lined up with texts.
    EXPECT_EQ(sink.titles, QStringList({QString(), QStringLiteral("t")}));
}

TEST(Messages, PresetAnswerTheButtonsCannotGiveFallsBackToTheDefaultButton) {
    // The cases fix the rule: a preset the buttons offer comes back as it is, and any other gives
    // the default button. That is Ok for OkCancel and Ok, Yes for YesNo, and No for
    // YesNoDefaultNo.
    const struct {
        MessageAnswer preset;
        MessageButtons buttons;
        MessageAnswer expected;
    } cases[] = {
        {MessageAnswer::Cancel, MessageButtons::OkCancel, MessageAnswer::Cancel},
        {MessageAnswer::Yes, MessageButtons::OkCancel, MessageAnswer::Ok},
        {MessageAnswer::Ok, MessageButtons::YesNo, MessageAnswer::Yes},
        {MessageAnswer::Cancel, MessageButtons::YesNoCancel, MessageAnswer::Cancel},
        {MessageAnswer::Cancel, MessageButtons::Ok, MessageAnswer::Ok},
        {MessageAnswer::Ok, MessageButtons::YesNoDefaultNo, MessageAnswer::No},
        {MessageAnswer::Yes, MessageButtons::YesNoDefaultNo, MessageAnswer::Yes},
    };
    for (const auto& c : cases) {
        RecordingMessageSink sink;
        sink.answer = c.preset;
        // The sink is called directly, not through messages(), so nothing is installed; {} is an
        // empty title.
        EXPECT_EQ(sink.show("x", {}, c.buttons), c.expected);
    }
}

} // namespace
