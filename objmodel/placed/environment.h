#pragma once

namespace api7 {
struct IApplication;
}

/// The colours that another library wants for columns and stairs in 3D.
struct cColorProperties {
    int columnColour = 0;
    double columnTransparency = 0.0;
    int stairsColour = 0;
    double stairsTransparency = 0.0;
};

/// What placed objects need of the application that they live in. An instance is the current one while it lives.
class cObjectEnvironment {
public:
    cObjectEnvironment();
    cObjectEnvironment(const cObjectEnvironment&) = delete;
    cObjectEnvironment& operator=(const cObjectEnvironment&) = delete;
    virtual ~cObjectEnvironment();

    /// Without an application, one that gives the answers below.
    static const cObjectEnvironment& Current();

    /// The scale of the view that objects are drawn for.
    virtual double GetScale() const { return 1.0; }
    /// Borrowed; null until the host has been connected.
    virtual api7::IApplication* GetHostApplication() const { return nullptr; }
    /// Null until another library has set them.
    virtual const cColorProperties* GetColorProperties() const { return nullptr; }

private:
    const cObjectEnvironment* m_previous;
};
