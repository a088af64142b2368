// The message sink in use and the recording sink that keeps messages until a window program installs one.
#include "messages.h"

namespace platform {

namespace {
RecordingMessageSink& fallbackSink() {
    static RecordingMessageSink sink;
    return sink;
}
MessageSink* installed = nullptr;
} // namespace

MessageSink& messages() {
    return installed ? *installed : fallbackSink();
}

void setMessageSink(MessageSink* sink) {
    installed = sink;
}

MessageAnswer RecordingMessageSink::show(const QString& text, const QString& title, MessageButtons buttons) {
    texts.append(text);
    titles.append(title);
    // A preset answer the buttons cannot give falls back to the box's default button.
    const bool possible = [&] {
        switch (buttons) {
        case MessageButtons::Ok:
            return answer == MessageAnswer::Ok;
        case MessageButtons::OkCancel:
            return answer == MessageAnswer::Ok || answer == MessageAnswer::Cancel;
        case MessageButtons::YesNo:
        case MessageButtons::YesNoDefaultNo:
            return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
        case MessageButtons::YesNoCancel:
            return answer != MessageAnswer::Ok;
        }
        return false;
    }();
    if (possible)
        return answer;
    if (buttons == MessageButtons::YesNoDefaultNo)
        return MessageAnswer::No;
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageAnswer::Yes
                                                                                      : MessageAnswer::Ok;
}

} // namespace platform
