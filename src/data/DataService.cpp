/*
 * Resolves the name to a path in the persistent folder, fills that path from the packaged file on
 * first use and opens it through BasicDataService. An early return leaves service_ null, so IsOpen
 * is false and openError_ holds the reason.
 */
#include "data/DataService.h"

#include <filesystem>

#include "data/CommonUtil.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"

DataService::DataService(std::string_view databaseName) {
    const auto path = engine::Paths::SafeJoin(engine::Paths::PersistentDataPath(), databaseName);
    if (!path) {
        openError_ = engine::Format("{0} is no name for a database", databaseName);
        return;
    }
    std::error_code ignored;
    // A copy that already exists is opened as it is; a newer packaged file does not replace it.
    if (!std::filesystem::exists(*path, ignored)) {
        engine::Log::Info("Database not in Persistent path");
        const auto shipped = engine::Paths::ResolveAddress(CommonUtil::GetStreamingAssetsFilePath(databaseName));
        std::string why;
        const auto bytes = shipped ? engine::ReadFileBytes(*shipped, &why) : std::nullopt;
        // A failed read or write leaves no file behind, so the next start tries again.
        if (!bytes || bytes->empty() || !engine::WriteFileAtomic(*path, *bytes, &why)) {
            openError_ = engine::Format("The database {0} cannot be copied: {1}", databaseName,
                                        why.empty() ? std::string("the packaged file is empty") : why);
            engine::Log::Error("{0}", openError_);
            std::filesystem::remove(*path, ignored);
            return;
        }
        engine::Log::Info("Database written");
    }
    service_ = std::make_unique<BasicDataService>(*path);
    // service_ stays set after a failed open, which is why IsOpen asks the service as well as the
    // pointer.
    if (!service_->IsOpen()) openError_ = service_->OpenError();
}
