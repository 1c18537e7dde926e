#pragma once

#include "engine/base/Delegate.h"

#include <vector>

namespace Engine {

/// An ordered list of handlers, for the main thread.
///
/// A raise calls the handlers that the event held when it began, skipping those whose receiver is gone. It allocates
/// nothing, and a handler may subscribe, unsubscribe, raise again or destroy the event. What a handler throws ends
/// the raise and reaches the raiser.
///
///     wallet.changed.Subscribe(Bind(this, &WalletView::Refresh));
template <class... Args>
class Event {
public:
    using Handler = Action<Args...>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    void Subscribe(Handler handler) {
        std::vector<Handler>& handlers = Editable();
        // An event that is seldom raised must not collect the handlers of dead receivers.
        if (handlers.size() == handlers.capacity())
            DropDead(handlers);
        handlers.push_back(std::move(handler));
    }

    /// Takes out the latest subscription of the same function on the same receiver, if there is one.
    void Unsubscribe(const Handler& handler) {
        for (std::size_t i = list_ ? list_->handlers.size() : 0; i-- > 0;) {
            if (list_->handlers[i].IsSameAs(handler)) {
                std::vector<Handler>& handlers = Editable();
                handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    /// Subscribes in place of an earlier subscription, for code that may run more than once.
    void Resubscribe(Handler handler) {
        Unsubscribe(handler);
        Subscribe(std::move(handler));
    }

    void Clear() { Release(std::exchange(list_, nullptr)); }

    /// The handlers whose receivers still exist.
    std::size_t Count() const {
        std::size_t count = 0;
        if (list_) {
            for (const Handler& handler : list_->handlers)
                count += handler ? 1 : 0;
        }
        return count;
    }

    void Raise(Args... args) {
        RaiseWith([&](const Handler& handler) { handler(args...); });
    }

    /// A raise that hands each handler to `call`, which may, say, catch what the handler throws and go on.
    template <class Call>
    void RaiseWith(Call&& call) {
        if (!list_)
            return;
        const Hold hold(*list_);
        bool foundDead = false;
        for (const Handler& handler : hold.list.handlers) {
            if (handler)
                call(handler);
            else
                foundDead = true;
        }
        if (foundDead && hold.list.raises == 1)
            DropDead(hold.list.handlers);
    }

private:
    /// Shared by the event and the raises under way; an edit during a raise leaves it to them and takes a copy.
    struct List {
        std::vector<Handler> handlers;
        int raises = 0;
        bool abandoned = false;
    };

    struct Hold {
        explicit Hold(List& held) : list(held) { ++list.raises; }
        ~Hold() {
            if (--list.raises == 0 && list.abandoned)
                Delete(&list);
        }
        List& list;
    };

    [[gnu::noinline]] static void Delete(List* list) { delete list; }

    static void Release(List* list) {
        if (list && list->raises > 0)
            list->abandoned = true;
        else
            Delete(list);
    }

    static void DropDead(std::vector<Handler>& handlers) {
        std::erase_if(handlers, [](const Handler& handler) { return !handler; });
    }

    std::vector<Handler>& Editable() {
        if (!list_)
            list_ = new List;
        else if (list_->raises > 0)
            Release(std::exchange(list_, new List{list_->handlers}));
        return list_->handlers;
    }

    List* list_ = nullptr;
};

} // namespace Engine
