/*
 * Carries a chart's labels and type settings between SavedLabels and a record of the saved charts,
 * and finds such a record by the chart's name. The name and the scope are not among the values
 * carried, so writeTo does not set them.
 */
#include "charts/data/saved_labels.h"

#include "charts/data/chart_tables.h"
#include "platform/tables/store.h"

#include <tuple>

namespace nb::charts {

SavedLabels SavedLabels::readFrom(const Record& record) {
    const SavedChartLabelsSchema& saved = savedChartLabels;
    // The values stand in the order of the struct's members. The last four are all int, so a swap
    // would compile and mix them up.
    return {record[saved.title],       record[saved.xCaption],     record[saved.yCaption],
            record[saved.labelLimit],  record[saved.typePosition], record[saved.depthPosition],
            record[saved.transparency]};
}

void SavedLabels::writeTo(const Record& record) const {
    const SavedChartLabelsSchema& saved = savedChartLabels;
    record.set({{saved.title, title},
                {saved.xCaption, xCaption},
                {saved.yCaption, yCaption},
                {saved.labelLimit, labelLimit},
                {saved.typePosition, typePosition},
                {saved.depthPosition, depthPosition},
                {saved.transparency, transparency}});
}

bool SavedLabels::matches(const SavedLabels& other) const {
    // Both sides are reduced in the same way before comparing, so a title "Sales " equals "Sales",
    // while the numbers must agree exactly.
    const auto essence = [](const SavedLabels& labels) {
        return std::tuple(labels.title.trimmed(), labels.xCaption.trimmed(), labels.yCaption.trimmed(),
                          labels.labelLimit, labels.typePosition, labels.depthPosition, labels.transparency);
    };
    return essence(*this) == essence(other);
}

std::optional<Record> findSavedLabels(Store& store, const QString& name) {
    return store[savedChartLabels].find([&](Record record) {
        return !record.isMarked() && record[savedChartLabels.name].trimmed() == name.trimmed();
    });
}

} // namespace nb::charts
