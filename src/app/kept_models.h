#pragma once

#include <any>
#include <memory>
#include <vector>

namespace nb::app {

/// Owns the models that subsystems share, and destroys them newest first.
class KeptModels {
public:
    ~KeptModels() {
        while (!models_.empty())
            models_.pop_back();
    }

    template <class Model>
    Model& keep(std::shared_ptr<Model> model) {
        models_.emplace_back(model);
        return *model;
    }
    template <class Model>
    Model& keep(std::unique_ptr<Model> model) {
        return keep(std::shared_ptr<Model>(std::move(model)));
    }

    /// The model of that type, or null.
    template <class Model>
    Model* find() const {
        for (const std::any& kept : models_) {
            if (const auto* model = std::any_cast<std::shared_ptr<Model>>(&kept))
                return model->get();
        }
        return nullptr;
    }

private:
    std::vector<std::any> models_;
};

} // namespace nb::app
