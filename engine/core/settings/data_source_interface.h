#pragma once

#include "engine/core/data_source/data_source.h"

namespace orvane::engine {

/// A data-source file. Every start builds a fresh record from it, so a run's changes never reach the next.
class OrvaneDataSourceInterface final : public DataSourceSettings,
                                        public IOrvaneDataSourceInterface,
                                        public std::enable_shared_from_this<OrvaneDataSourceInterface> {
public:
    std::shared_ptr<OrvaneDataSource> Instantiate();
    void SetVariables(OrvaneDataSource& record);

    /// Also sets it in the record built last.
    void SetDownloadThreadLimit(int threadLimit) override;
    void ResetURLFormatToDefault() { mapService = MapVectorService::MAPZEN_VECTOR_ALL; }

private:
    std::weak_ptr<OrvaneDataSource> built_;
};

}  // namespace orvane::engine
