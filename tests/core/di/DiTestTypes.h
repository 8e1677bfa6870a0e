/*
 * Supplies the services, modules and marked classes that the context tests bind and resolve. A
 * module's OnInitialize counts the call, writes to a journal the test owns and, unless told to
 * wait, reports itself initialised; otherwise a later Ready call does so. Classes with a static
 * DescribeType state there which interfaces they wait for or which constructors may be used, and
 * override GetTypeKey to return their own key.
 */
#pragma once

#include "core/di/Bindable.h"
#include "core/di/CInitializeBase.h"
#include "core/di/ICInitialize.h"
#include "core/di/TypeKey.h"

#include <memory>
#include <string>
#include <vector>

// Small services and modules that the context tests bind.
namespace Corvane::Core::DiTesting {

class IService {
public:
    virtual ~IService() = default;
    virtual int Value() const = 0;
};

// Bindable is a virtual base here, so getting back from a Bindable reference to the class takes
// dynamic_cast; static_cast does not compile.
class Service : public virtual Bindable, public IService {
public:
    explicit Service(int value = 0) : _value(value) {}
    int Value() const override { return _value; }

private:
    int _value;
};

class OtherThing : public virtual Bindable {};

// Records what happens to modules, in order.
using Journal = std::vector<std::string>;

// A module that reports ready at once or when told, and unloads.
class Module : public CInitializeBase, public ICUnload {
public:
    // The journal is borrowed and must outlive the module; with null, nothing is recorded. With
    // readyAtOnce false the module stays uninitialised until Ready is called.
    explicit Module(std::string name = "module", Journal* journal = nullptr, bool readyAtOnce = true)
        : _name(std::move(name)), _journal(journal), _readyAtOnce(readyAtOnce) {}

    void Ready() { SetInitialized(); }
    bool IsUnloaded() const override { return _unloaded; }
    void Unload() override {
        _unloaded = true;
        Note("unload");
    }
    int InitializeCalls() const { return _initializeCalls; }

protected:
    void OnInitialize() override {
        // Counted and journalled before SetInitialized, so whatever that call sets off is recorded
        // after this module's own entry.
        ++_initializeCalls;
        Note("initialize");
        if (_readyAtOnce) {
            SetInitialized();
        }
    }
    void Note(const std::string& what) {
        if (_journal != nullptr) {
            // A module named "a" leaves "a initialize" and later "a unload", so one journal shared
            // by several modules shows their relative order.
            _journal->push_back(_name + " " + what);
        }
    }

private:
    std::string _name;
    Journal* _journal;
    bool _readyAtOnce;
    bool _unloaded = false;
    int _initializeCalls = 0;
};

class IModuleA {
public:
    virtual ~IModuleA() = default;
};
class IModuleB {
public:
    virtual ~IModuleB() = default;
};

class ModuleA : public Module, public IModuleA {
public:
    using Module::Module;
};
class ModuleB : public Module, public IModuleB {
public:
    using Module::Module;
};

// Initialises only once A and B are both bound and initialised.
class Dependent : public Module {
public:
    using Module::Module;
    static void DescribeType(TypeDescription<Dependent>& d) { d.DependsOn<IModuleA>().DependsOn<IModuleB>(); }
    TypeKey GetTypeKey() const override { return TypeKey::Of<Dependent>(); }
};

// Inherits Dependent's marks and adds none.
class DerivedDependent : public Dependent {
public:
    using Dependent::Dependent;
    static void DescribeType(TypeDescription<DerivedDependent>& d) { d.Base<Dependent>(); }
    TypeKey GetTypeKey() const override { return TypeKey::Of<DerivedDependent>(); }
};

class IConsumer {
public:
    virtual ~IConsumer() = default;
    // Within this class and those derived from it, the name Service means this method and hides
    // the class Service, which then needs qualifying.
    virtual std::shared_ptr<IService> Service() const = 0;
};

// Built by constructor injection.
class Consumer : public Module, public IConsumer {
public:
    explicit Consumer(std::shared_ptr<IService> service) : Module("consumer"), _service(std::move(service)) {}
    // Drops its second argument and delegates. DescribeType marks only the one-argument
    // constructor, so the class has two public constructors but a single marked one.
    Consumer(std::shared_ptr<IService> service, std::shared_ptr<OtherThing>) : Consumer(std::move(service)) {}
    std::shared_ptr<IService> Service() const override { return _service; }
    static void DescribeType(TypeDescription<Consumer>& d) { d.Constructor<IService>(); }
    TypeKey GetTypeKey() const override { return TypeKey::Of<Consumer>(); }

private:
    std::shared_ptr<IService> _service;
};

class TwoConstructors : public virtual Bindable {
public:
    TwoConstructors() = default;
    explicit TwoConstructors(std::shared_ptr<IService>) {}
    static void DescribeType(TypeDescription<TwoConstructors>& d) {
        // Both constructors are marked, so the marks alone do not single one out.
        d.Constructor<>().Constructor<IService>();
    }
    TypeKey GetTypeKey() const override { return TypeKey::Of<TwoConstructors>(); }
};

class NoPublicConstructor : public virtual Bindable {
public:
    static std::shared_ptr<NoPublicConstructor> Make() {
        // make_shared cannot reach the private constructor, so the object is made with new inside
        // the class.
        return std::shared_ptr<NoPublicConstructor>(new NoPublicConstructor());
    }

private:
    NoPublicConstructor() = default;
};

} // namespace Corvane::Core::DiTesting
