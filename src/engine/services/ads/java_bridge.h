#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/services/service.h"

namespace engine {

class JavaObject;
class JavaProxy;

/// An argument or a result of a Java call; the first alternative is `void`.
using JavaValue =
    std::variant<std::monostate, bool, std::string, std::shared_ptr<JavaObject>, std::shared_ptr<JavaProxy>>;

/// A class, field or method that the Java side does not have, or arguments that do not fit it.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An object on the Java side. Once the last handle to it is gone, it calls its listeners no more.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    /// Calls a method that takes no arguments.
    virtual JavaValue Call(std::string_view method) = 0;
};

/// A Java interface implemented on this side.
class JavaProxy {
public:
    virtual ~JavaProxy() = default;

    virtual std::string_view InterfaceName() const = 0;
    /// Called on whatever thread the Java side likes.
    virtual void Invoke(std::string_view method, const JavaValue& argument) = 0;
};

/// The way to the Java plug-ins of the application. Main thread only.
class JavaBridge : public Service<JavaBridge> {
public:
    /// The class that hosts the engine, and its static field that holds the running activity.
    static constexpr std::string_view PLAYER_CLASS = "org.skipstone.engine.Player";
    static constexpr std::string_view ACTIVITY_FIELD = "currentActivity";

    /// A Java side whose only plug-in shows HouseAds as native ads.
    static std::unique_ptr<JavaBridge> CreateLocal();

    virtual JavaValue GetStatic(std::string_view className, std::string_view field) = 0;
    virtual std::shared_ptr<JavaObject> New(std::string_view className, std::span<const JavaValue> args) = 0;
};

}  // namespace engine
