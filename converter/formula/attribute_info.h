#pragma once

/// What a formula has to know about the attributes that it refers to.
class IAttributeInfoContainer {
public:
    static constexpr int kTextType = 3;

    /// 1 for an integer attribute, 2 for a real one, kTextType for a text.
    virtual int GetAttributeType(int column) const = 0;

protected:
    ~IAttributeInfoContainer() = default;
};
