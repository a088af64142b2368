// The start procedure: single-instance test, splash, main window; and the entry that runs the loop.
#include "shell/ui/program_start.h"

#include "platform/messages.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "platform/single_instance.h"
#include "platform/ui/message_box.h"
#include "shell/program_files.h"
#include "shell/ui/main_window.h"
#include "shell/ui/splash_window.h"

#include <QApplication>

namespace shell {

QuillonProgram::QuillonProgram(const QString& programFolder, platform::SettingsStore& store,
                               BrowserViewMaker makeBrowserView, int splashTickMs)
    : store_(store), makeBrowserView_(makeBrowserView), splashTickMs_(splashTickMs) {
    shared_.programFolder = programFolder;
}

QuillonProgram::~QuillonProgram() = default;

bool QuillonProgram::start() {
    instance_ = std::make_unique<platform::SingleInstance>(ProductName, shared_.programFolder);
    switch (instance_->tryLock()) {
    case platform::SingleInstance::Lock::HeldByAnother:
        platform::messages().show(QStringLiteral("已经运行！"));
        return false;
    case platform::SingleInstance::Lock::Failed:
        platform::messages().show(instance_->failureMessage());
        break;
    case platform::SingleInstance::Lock::Held:
        break;
    }
    if (!store_.notice().isEmpty())
        platform::messages().show(store_.notice());
    splash_ = std::make_unique<aboutform>([this] { showMainWindow(); }, splashTickMs_);
    splash_->show();
    return true;
}

void QuillonProgram::showMainWindow() {
    // The sample series is part of the installation; a folder that cannot hold it only loses the sample.
    EnsureSampleSeries(shared_.programFolder);
    main_ = std::make_unique<frmMain>(shared_, store_, makeBrowserView_);
    connect(main_.get(), &frmMain::programEnd, this, &QuillonProgram::ended);
    main_->MDIForm_Load();
    main_->show();
    emit mainWindowShown();
}

int runQuillon(BrowserViewMaker makeBrowserView) {
    platform::SettingsStore store;
    platform::MessageBoxSink boxes;
    platform::setMessageSink(&boxes);
    QuillonProgram program(platform::defaultProgramFolder(), store, makeBrowserView);
    if (!program.start()) {
        platform::setMessageSink(nullptr);
        return 0;
    }
    // A box is owned by the window that raised it; the main window owns those raised while none is active.
    QObject::connect(&program, &QuillonProgram::mainWindowShown,
                     [&] { boxes.setDefaultOwner(program.mainWindow()); });
    // The palette and the other top-level tool windows go with the main window.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&program, &QuillonProgram::ended, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    const int code = QApplication::exec();
    platform::setMessageSink(nullptr);
    return code;
}

} // namespace shell
