#pragma once
// Base of everything a scene holds. Each object carries a small shared life
// record so weak handles (Ref) can tell when it is gone.
#include <memory>

namespace bc {

class Object;

struct ObjectLife {
    Object* object = nullptr;  // null once the object is destroyed
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::shared_ptr<ObjectLife>& life() const { return life_; }
    // True from Destroy() until the end of the frame, when the object is freed.
    bool isDestroying() const { return destroying_; }

protected:
    Object();

private:
    friend class Engine;
    friend class GameObject;
    std::shared_ptr<ObjectLife> life_;
    bool destroying_ = false;
};

}  // namespace bc
