#pragma once
// The platform facilities a scene's components reach through `services()`. The app (or a test)
// chooses the backends; a missing facility is null and the components that need it say so in their
// own contract.
namespace isles {

class PrefsStore;
class Input;
class Random;
class Log;
class AudioBackend;
class Haptics;
class AnalyticsClient;
class AssetLibrary;
class QualitySettings;
class ModelCatalog;

struct Services {
    PrefsStore* prefs = nullptr;
    Input* input = nullptr;
    Random* random = nullptr;
    AudioBackend* audio = nullptr;
    Haptics* haptics = nullptr;
    AnalyticsClient* analytics = nullptr;
    AssetLibrary* assets = nullptr;
    QualitySettings* quality = nullptr;
    const ModelCatalog* models = nullptr; // what MeshRenderers can draw (the scene renderer reads it)
};

} // namespace isles
