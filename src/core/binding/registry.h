// The object registry: what the module knows about each object that the toolkit or the script owns.
//
// An object enters when it is first wrapped or watched, and leaves when it is deleted. A wxObject reports its
// own deletion; an object of any other class has to be made as a Tracked<T> to do so.
#pragma once

#include <wx/event.h>
#include <wx/gdiobj.h>
#include <wx/image.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/binding/handle.h"

namespace corvisto {

// The ways that lead from a toolkit object back to the wrapper that the script made for it.
enum class Identity {
  none = 0,
  registered = 1,  // Getters that ask `lookup_object` return it.
  self_hash = 2,   // Events name it as their object.
  both = registered | self_hash,
};

// The handle of an object in the registry.
class ObjectHandle final : public Handle {
 public:
  template <class T>
  explicit ObjectHandle(T* object) : Handle(object) {}

  // An object that was wrapped while it was being constructed has a more derived type by now.
  template <class T>
  void refresh_type(T* object) {
    if (!has_ended()) point_at(object);
  }

  Retained self;  // The script's own wrapper; nil for an object that the toolkit made.
  Identity identity = Identity::none;
  bool has_owner = true;
  std::vector<std::pair<const void*, std::shared_ptr<void>>> attachments;

 private:
  void on_end() override { self = nil; }
};

void init_object_registry();

// Null if the registry has no such object. The address may be stale.
ObjectHandle* find_handle(const void* address);
ObjectHandle& enter_object(void* address, ObjectHandle* handle, wxObject* reporter);
// Ends the object's wrappers and forgets it.
void unregister_object(const void* address);

// These classes use their reference data themselves or pass it on to copies, so it cannot report for them.
template <class T>
concept ReportsDeletion = std::derived_from<T, wxObject> && !std::derived_from<T, wxGDIObject> &&
                          !std::derived_from<T, wxEvent> && !std::derived_from<T, wxImage>;

template <class T>
ObjectHandle& handle_of(const T* object) {
  if (ObjectHandle* handle = find_handle(address_of(object))) return *handle;
  T* const mutable_object = const_cast<T*>(object);
  wxObject* reporter = nullptr;
  if constexpr (ReportsDeletion<T>) reporter = mutable_object;
  return enter_object(address_of(object), new ObjectHandle(mutable_object), reporter);
}

// Records `wrapper` as the script's own for a new object, and keeps it alive until the object ends.
void register_object(Value wrapper, ObjectHandle& handle, Identity identity);

// The script's own wrapper, if it is tied to the object in the way asked for; otherwise nil.
Value lookup_object(const void* address, Identity identity = Identity::registered);

// The script's own wrapper, however it is tied; nil for an object that the toolkit made.
template <class T>
Value self_of(const T* object) {
  return lookup_object(address_of(object), Identity::none);
}

// True for an object that still exists but that scripts no longer reach.
template <class T>
bool has_ended(const T* object) {
  const Handle* handle = find_handle(address_of(object));
  return handle && handle->has_ended();
}

// Gives a class that is no wxObject the power to report its deletion.
template <class T>
class Tracked : public T {
 public:
  using T::T;
  ~Tracked() { unregister_object(address_of(static_cast<T*>(this))); }
};

// Runs `action` when the object ends; the rules of Watch apply.
void when_ended(Handle& handle, std::function<void()> action);

// State that the module keeps beside an object, whoever made it: one `State` per object, created on first use
// and destroyed after the object.
template <class State>
inline constexpr char attachment_key = 0;

template <class State, class T>
State* find_attached(const T& object) {
  const ObjectHandle* handle = find_handle(address_of(&object));
  if (!handle) return nullptr;
  for (const auto& [key, state] : handle->attachments) {
    if (key == &attachment_key<State>) return static_cast<State*>(state.get());
  }
  return nullptr;
}

template <class State, class T>
State& attached(const T& object) {
  if (State* state = find_attached<State>(object)) return *state;
  const auto state = std::make_shared<State>();
  handle_of(&object).attachments.emplace_back(&attachment_key<State>, state);
  return *state;
}

void require_no_owner(const ObjectHandle& handle, const Target& target);

// Raises ArgumentError if the object has an owner. Null passes.
template <class T>
void require_no_owner(const T* object) {
  if (object) require_no_owner(handle_of(object), target<T>);
}

// For handing an object to its owner: `window.SetCaret(adopt(caret))`. An object never gets a second one.
template <class T>
T* adopt(T* object) {
  require_no_owner(object);
  if (object) handle_of(object).has_owner = true;
  return object;
}

// Notes that the owner let go of the object without deleting it.
template <class T>
void disown(const T* object) {
  if (object) handle_of(object).has_owner = false;
}

}  // namespace corvisto
