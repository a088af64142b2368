// Message boxes go through this sink so that tests capture the text instead of blocking on a modal box.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The first button is the default (Enter presses it), but for YesNoDefaultNo, where it is No: a question
// whose Yes writes what may be a mistake.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, YesNoDefaultNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual MessageAnswer show(const QString& text, const QString& title = {},
                               MessageButtons buttons = MessageButtons::Ok) = 0;
};

// The sink in use. Until a window program installs its box sink, messages are kept by a recording sink.
MessageSink& messages();
// Installs a sink (not owned); nullptr goes back to the recording sink.
void setMessageSink(MessageSink* sink);

// Keeps every message; answers with a preset answer, or with the box's default button where its buttons
// cannot give that answer. Tests install one.
class RecordingMessageSink : public MessageSink {
public:
    MessageAnswer show(const QString& text, const QString& title, MessageButtons buttons) override;
    QStringList texts;
    QStringList titles;
    MessageAnswer answer = MessageAnswer::Ok;
};

} // namespace platform
