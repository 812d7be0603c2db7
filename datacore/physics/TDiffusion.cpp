/*
 * One table gives the record's fields their image positions and starting values, and both
 * construction and Neu reset from it.
 */
#include "physics/TDiffusion.h"

const image::Layout<TDiffusion, 46>& TDiffusion::ImageLayout()
{
    // Built once, on the first call; plane index -1 means none, as EbenenLeeren sets it.
    static const image::Layout<TDiffusion, 46> layout{
        image::F<&TDiffusion::UMaxOberflaeche>(0, 0.0),
        image::F<&TDiffusion::Verdunstungsmenge>(8, 0.0),
        image::F<&TDiffusion::Tauwassermenge>(16, 0.0),
        image::F<&TDiffusion::AnzahlTauebenen>(24),
        image::F<&TDiffusion::ErsteTauebene>(28, -1),
        image::F<&TDiffusion::LetzteTauebene>(32, -1),
        image::F<&TDiffusion::Meldungen>(36),
    };
    return layout;
}

TDiffusion::TDiffusion() { Neu(); }

void TDiffusion::Neu() { ImageLayout().Vorgaben(*this); }
