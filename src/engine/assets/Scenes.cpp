/*
 * Queues scene loads and unloads and carries them out at the end of a frame. The public functions
 * check a request and pass it to the one SceneList, which returns an operation shared with the
 * caller. Serve takes the requests in order, opens or closes the scene, and then reports through
 * that operation. The list of loaded scenes also answers IsLoaded and ActiveName.
 */
#include "engine/assets/Scenes.h"

#include "engine/assets/Resources.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine::Scenes {
namespace {

struct LoadedScene {
    std::string name;
    SceneId id;
};

struct Request {
    std::string name;
    std::optional<SceneMode> mode; ///< None for an unload.
    // Frame ends to let pass while the request is at the front of the queue.
    int framesToWait;
    std::shared_ptr<SceneOperation> operation;
};

Ref<SceneObject> LoadContent(std::string_view name) {
    return Resources::Load<SceneObject>(Format("Scenes/{0}", name));
}

class SceneList : public Object {
public:
    SceneList() { Runtime::Current().On(FramePhase::FrameEnd).Subscribe(Bind(this, &SceneList::Serve)); }

    std::shared_ptr<SceneOperation> Enqueue(std::string_view name, std::optional<SceneMode> mode, int framesToWait) {
        requests_.push_back({std::string(name), mode, framesToWait, std::make_shared<SceneOperation>()});
        return requests_.back().operation;
    }

    const std::vector<LoadedScene>& Loaded() const { return loaded_; }

private:
    void Serve() {
        // What the new scene's own hooks ask for waits for the next frame.
        for (std::size_t count = requests_.size(); count > 0; --count) {
            // A waiting request also holds back those behind it, which keeps the order. With 1
            // frame to wait, the first visit counts down to 0 and returns, and the next one serves
            // the request.
            if (requests_.front().framesToWait-- > 0) {
                requests_.front().operation->progress = 0.9F;
                return;
            }
            // Taken out of the queue before it runs, because opening a scene may enqueue more and
            // move the elements.
            const Request request = std::move(requests_.front());
            requests_.erase(requests_.begin());
            RunLogged([&] { request.mode ? Open(request.name, *request.mode) : Close(request.name); });
            request.operation->progress = 1;
            // Set before the event, so that its handlers already see a finished operation.
            request.operation->isDone = true;
            RunLogged([&] { request.operation->completed.Raise(); });
            request.operation->completed.Clear();
        }
    }

    void Open(const std::string& name, SceneMode mode) {
        World& world = World::Current();
        // RequestLoad has made sure that the template loads, and it stays cached. The copy leaves
        // it intact for the next load.
        const std::unique_ptr<SceneObject> content = LoadContent(name)->Copy();
        const SceneId id = world.NewScene();
        if (mode == SceneMode::Single) {
            // This matches the new scene's id as well, so the roots must not be added before it.
            world.DestroyScenes([](SceneId scene) { return scene != SceneId::Persistent; });
            loaded_.clear();
            world.SetActiveScene(id);
        }
        // Listed before its roots are added, so code that runs as they join finds the scene
        // loaded.
        loaded_.push_back({name, id});
        world.AddRoots(content->ReleaseChildren(), id);
    }

    // Closes the first scene of that name if it was added more than once. Two unloads requested in
    // one frame can both be accepted; the second then finds nothing and does nothing.
    void Close(const std::string& name) {
        const auto scene = std::ranges::find(loaded_, name, &LoadedScene::name);
        if (scene == loaded_.end())
            return;
        World::Current().DestroyScenes([id = scene->id](SceneId each) { return each == id; });
        loaded_.erase(scene);
    }

    std::vector<LoadedScene> loaded_;
    std::vector<Request> requests_;
};

std::shared_ptr<SceneOperation> RequestLoad(std::string_view name, SceneMode mode, int framesToWait) {
    // Checking reads the template within this call, for LoadAsync too; the frame end then copies
    // it from the cache.
    if (Exists(name))
        return Slot<SceneList>().Enqueue(name, mode, framesToWait);
    Log::Error(Format("The scene \"{0}\" cannot be loaded", name));
    return nullptr;
}

} // namespace

std::shared_ptr<SceneOperation> Load(std::string_view name, SceneMode mode) {
    return RequestLoad(name, mode, 0);
}

std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, SceneMode mode) {
    return RequestLoad(name, mode, 1);
}

std::shared_ptr<SceneOperation> Unload(std::string_view name) {
    // A scene whose load is still in the queue does not count as loaded yet.
    return IsLoaded(name) ? Slot<SceneList>().Enqueue(name, std::nullopt, 0) : nullptr;
}

bool Exists(std::string_view name) {
    return static_cast<bool>(LoadContent(name));
}

bool IsLoaded(std::string_view name) {
    return std::ranges::count(Slot<SceneList>().Loaded(), name, &LoadedScene::name) > 0;
}

std::string ActiveName() {
    const std::vector<LoadedScene>& loaded = Slot<SceneList>().Loaded();
    const auto active = std::ranges::find(loaded, World::Current().ActiveScene(), &LoadedScene::id);
    // Empty too when the active scene is not in the list, for instance after it was unloaded.
    return active != loaded.end() ? active->name : "";
}

} // namespace Engine::Scenes
