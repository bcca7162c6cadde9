/*
 * Maps the address of each known object to a reference-counted handle on which the table itself
 * holds one reference. Entering an object may also plant a reporter in its reference-data slot;
 * when the toolkit destroys that data, the reporter calls back to remove the entry. The table has
 * to be created first, since every lookup goes straight through its pointer.
 */
#include "core/binding/registry.h"

#include <unordered_map>

#include "core/binding/errors.h"

namespace corvisto {
namespace {

// Like all state of the module it is never destroyed: the toolkit may still delete objects at process exit.
std::unordered_map<const void*, ObjectHandle*>* object_registry = nullptr;

// Sits in a wxObject's unused reference-data slot, which ~wxObject releases.
class DeletionReporter : public wxObjectRefData {
 public:
  explicit DeletionReporter(const void* address) : m_address(address) {}

 private:
  ~DeletionReporter() override { unregister_object(m_address); }

  const void* m_address;
};

}  // namespace

void init_object_registry() {
  Retained::init();
  object_registry = new std::unordered_map<const void*, ObjectHandle*>;
}

ObjectHandle* find_handle(const void* address) {
  const auto found = object_registry->find(address);
  return found == object_registry->end() ? nullptr : found->second;
}

ObjectHandle& enter_object(void* address, ObjectHandle* handle, wxObject* reporter) {
  handle->acquire();
  object_registry->emplace(address, handle);
  // SetRefData would replace what the slot holds, so a slot in use is left alone.
  if (reporter && !reporter->GetRefData()) reporter->SetRefData(new DeletionReporter(address));
  return *handle;
}

// The table's reference is released last, which keeps the handle valid through the steps before
// it. The handle ends while its entry can still be found. Attachments are moved out before they
// are destroyed, so a destructor that looks at the handle finds an empty list. A second call for
// the same address finds nothing and returns.
void unregister_object(const void* address) {
  ObjectHandle* const handle = find_handle(address);
  if (!handle) return;
  handle->end();
  object_registry->erase(address);
  std::exchange(handle->attachments, {}).clear();
  handle->release();
}

void register_object(Value wrapper, ObjectHandle& handle, Identity identity) {
  // Ending set `self` to nil; storing a wrapper now would keep it alive for an object that is
  // gone.
  if (handle.has_ended()) return;
  handle.self = wrapper;
  handle.identity = identity;
  handle.has_owner = false;
}

Value lookup_object(const void* address, Identity identity) {
  const ObjectHandle* const handle = find_handle(address);
  const int wanted = static_cast<int>(identity);
  // All the wanted bits must be set: `both` (3) answers a request for `self_hash` (2), while
  // `self_hash` alone gives 2 & 1 = 0 for `registered` and so nil. Asking for `none` matches any
  // handle.
  return handle && (static_cast<int>(handle->identity) & wanted) == wanted ? handle->self.get() : nil;
}

void when_ended(Handle& handle, std::function<void()> action) {
  if (handle.has_ended()) return action();
  auto* const watch = new Watch;
  watch->reset(&handle, [watch, action = std::move(action)] {
    delete watch;
    action();
  });
}

void require_no_owner(const ObjectHandle& handle, const Target& target) {
  if (handle.has_owner) fail(rb_eArgError, "this " + target.display_name() + " already has an owner");
}

}  // namespace corvisto
