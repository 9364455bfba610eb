/*
 * Fills the layer and scene lists from the `project` resource, and fails when there are more
 * layers than layer numbers.
 */
#include "platform/world/project_settings.h"

#include "platform/data/fields.h"

namespace orvane {

ProjectSettings::ProjectSettings() {
    const DataNode node = DataNode::FromResource("project");
    Fields fields;
    fields("layers", layers);
    fields("scenes", scenes);
    fields.Read(node);
    if (layers.size() > kLayerCount) node["layers"].Fail("there can be at most 32 layers");
}

}  // namespace orvane
