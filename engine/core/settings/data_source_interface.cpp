/*
 * Copies the settings into a fresh record for a run and keeps a weak link to it, so that a later
 * thread limit can still reach it.
 */
#include "engine/core/settings/data_source_interface.h"

namespace orvane::engine {

std::shared_ptr<OrvaneDataSource> OrvaneDataSourceInterface::Instantiate() {
    auto record = std::make_shared<OrvaneDataSource>();
    SetVariables(*record);
    built_ = record;
    return record;
}

void OrvaneDataSourceInterface::SetVariables(OrvaneDataSource& record) {
    static_cast<DataSourceSettings&>(record) = *this;
    record.IDataSource = weak_from_this();
}

void OrvaneDataSourceInterface::SetDownloadThreadLimit(int threadLimit) {
    tileDownloadThreads = threadLimit;
    // Once that record is gone, only these settings change.
    if (const auto record = built_.lock()) record->tileDownloadThreads = threadLimit;
}

}  // namespace orvane::engine
