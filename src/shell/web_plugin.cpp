// Loading the web-engine plugin library on the first web window.
#include "shell/web_plugin.h"

#include "platform/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QtGui/qtguiglobal.h>

#if QT_CONFIG(opengl)
#include <QOpenGLContext>

// Qt's setter of the context every OpenGL context shares with: exported by QtGui under its public version,
// declared only in its private headers. Qt's application object calls it at start for
// Qt::AA_ShareOpenGLContexts, which the web engine otherwise asks for.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
#endif

namespace shell {

namespace {

#if QT_CONFIG(opengl)
QOpenGLContext* shareContext = nullptr;
void deleteShareContext() {
    delete std::exchange(shareContext, nullptr);
}
#endif

// The web engine requires the context that OpenGL contexts share with the widgets' (without it, it ends
// the program at its start), even though its pages are drawn by the software scene graph (see the
// plugin). Made at start (by the attribute), the shared context would load the OpenGL driver into every
// start; made here, only a web window pays. It must exist before the web engine is loaded, which checks for
// it then. As Qt does, it is set even when it could not be created.
void shareOpenGLContexts() {
#if QT_CONFIG(opengl)
    if (QOpenGLContext::globalShareContext())
        return;
    shareContext = new QOpenGLContext;
    shareContext->create();
    qt_gl_set_global_share_context(shareContext);
    qAddPostRoutine(deleteShareContext);
#endif
}

} // namespace

std::unique_ptr<BrowserView> loadWebEngineView() {
    // The loader keeps the library loaded for the program's life once an instance exists.
    static QPluginLoader loader;
    if (loader.fileName().isEmpty())
        loader.setFileName(QDir(QCoreApplication::applicationDirPath()).filePath(WebPluginName));
    if (!loader.isLoaded())
        shareOpenGLContexts();
    auto* plugin = qobject_cast<BrowserViewPlugin*>(loader.instance());
    if (!plugin) {
        platform::messages().show(QStringLiteral("无法打开 Web 浏览器：%1").arg(loader.errorString()));
        return nullptr;
    }
    return plugin->makeView();
}

} // namespace shell
