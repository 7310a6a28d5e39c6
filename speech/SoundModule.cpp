#include "SoundModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

extern "C" __attribute__((weak)) const media::SoundModule* drvSoundModule();

namespace media {

namespace {

QString g_error;

const SoundModule* load()
{
    if (drvSoundModule)
        return drvSoundModule();
    // Beside the program in the build tree; in the installed library folder once installed.
    const QString here = QCoreApplication::applicationDirPath();
    QStringList candidates{here + QStringLiteral("/drvsound.so")};
#ifdef DRV_MODULES_FROM_BIN
    candidates << QDir::cleanPath(here + QStringLiteral("/" DRV_MODULES_FROM_BIN "/drvsound.so"));
#endif
    for (const QString& file : std::as_const(candidates)) {
        if (!QFileInfo::exists(file))
            continue;
        // Kept loaded until exit; every symbol is bound now, so a mismatched library fails here.
        auto* library = new QLibrary(file);
        library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (!library->load()) {
            g_error = library->errorString();
            delete library;
            continue;
        }
        using EntryFn = const SoundModule* (*)();
        if (auto entry = reinterpret_cast<EntryFn>(library->resolve("drvSoundModule"))) {
            g_error.clear();
            return entry();
        }
        g_error = library->errorString();
    }
    if (g_error.isEmpty())
        g_error = QStringLiteral("drvsound.so not found");
    return nullptr;
}

} // namespace

const SoundModule* LoadSoundModule()
{
    static const SoundModule* module = load();
    return module;
}

QString SoundModuleError()
{
    LoadSoundModule();
    return g_error;
}

} // namespace media
