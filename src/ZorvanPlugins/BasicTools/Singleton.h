#pragma once

#include "Engine/Scene/Scenes.h"

namespace zorvan {

/// Gives a component class `T` its class-wide instance. When none is set, or it is gone, the first active `T` of the
/// loaded scenes is taken. Who claims the slot, and when, is up to the class.
template <class T>
class HasInstance {
public:
    /// Null when there is none.
    static T* i() {
        if (!_instance) _instance = Scenes::Find<T>();
        return _instance.Get();
    }
    static T* instance() { return i(); }
    static void SetInstance(T* instance) { _instance = instance; }

protected:
    /// Makes `self` survive scene changes. When another instance came first, destroys its object and answers false.
    static bool ClaimPersistent(T& self) {
        if (!i()) _instance = self;
        self.Object().KeepAcrossScenes();
        if (_instance != &self) self.Object().Destroy();
        return _instance == &self;
    }

    static inline Handle<T> _instance;
};

/// The last one to wake is the instance; or, with `isPersistent`, the first, which outlives its scene.
template <class T>
class Singleton : public Component, public HasInstance<T> {
public:
    bool isPersistent = false;

    void OnWake() override {
        if (isPersistent) {
            this->ClaimPersistent(static_cast<T&>(*this));
        } else {
            this->SetInstance(static_cast<T*>(this));
        }
    }
};

/// The first one to wake is the instance and outlives its scene; later ones destroy their objects.
template <class T>
class SingletonPersistant : public Component, public HasInstance<T> {
public:
    void OnWake() override { this->ClaimPersistent(static_cast<T&>(*this)); }
};

/// The first one to wake is the instance; later ones are left alone.
template <class T>
class SingletonNonPersistant : public Component, public HasInstance<T> {
public:
    void OnWake() override {
        if (!this->_instance) this->SetInstance(static_cast<T*>(this));
    }
};

}  // namespace zorvan
