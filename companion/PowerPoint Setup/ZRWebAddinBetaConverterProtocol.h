#pragma once

// What the proxy needs of the converter of presentations made with the beta web add-in.
class ZRWebAddinBetaConverterProtocol
{
public:
    virtual ~ZRWebAddinBetaConverterProtocol() = default;

    // Forgets the slides converted so far, before the add-in sends a new batch.
    virtual void clearConvertedSlides() = 0;
};
