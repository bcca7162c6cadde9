// Wx::LayoutConstraints and its edges, Wx::IndividualLayoutConstraint.

#include "windows/sizer.h"

namespace corvisto {
namespace {

using Edge = wxIndividualLayoutConstraint;

// The toolkit keeps track of an edge's other window only if the edge stays as it was when its own window got
// it. So the module does that instead.
struct OtherWindow {
  Watch end;
};

void detach(Edge& edge) {
  attached<OtherWindow>(edge).end.reset();
  edge.Set(wxAsIs, nullptr, wxTop);
}

// The toolkit crashes on an edge that relates to no window, so such an edge stays where it is.
void relate(Edge& edge, wxRelationship relationship, wxWindow* other, wxEdge other_edge, int margin, int percent = 0) {
  if (!other) return detach(edge);
  edge.Set(relationship, other, other_edge, percent, margin);
  attached<OtherWindow>(edge).end.reset(&handle_of(other), [&edge] { detach(edge); });
}

void absolute(Edge& edge, Distance value) {
  detach(edge);
  edge.Absolute(value);
}

using Margin = Typed<Distance>;
using OtherEdge = Required<Typed<wxEdge>>;

template <wxRelationship Relationship, wxEdge FacingEdge>
void beside(Edge& edge, wxWindow* other, Margin margin) {
  relate(edge, Relationship, other, FacingEdge, margin);
}

void define_IndividualLayoutConstraint(HandWritten<Edge> klass) {
  klass.constructor([] { return new Edge; })
      .method("same_as", [](Edge& edge, wxWindow* other, OtherEdge other_edge,
                            Margin margin) { relate(edge, wxPercentOf, other, other_edge, margin, 100); })
      .method("percent_of",
              [](Edge& edge, wxWindow* other, OtherEdge other_edge, Required<Typed<Distance, 50>> percent) {
                relate(edge, wxPercentOf, other, other_edge, 0, percent);
              })
      .method<beside<wxLeftOf, wxLeft>>("left_of")
      .method<beside<wxRightOf, wxRight>>("right_of")
      .method<beside<wxAbove, wxTop>>("above")
      .method<beside<wxBelow, wxBottom>>("below")
      .method<detach>("as_is")
      .method<absolute>("absolute");
}

template <Edge wxLayoutConstraints::*Member>
Value edge(wxLayoutConstraints& constraints, Self self) {
  return wrap_borrowed(&(constraints.*Member), self);
}

void define_LayoutConstraints(HandWritten<wxLayoutConstraints> klass) {
  klass.constructor([] { return new wxLayoutConstraints; })
      .method<edge<&wxLayoutConstraints::left>>("left")
      .method<edge<&wxLayoutConstraints::top>>("top")
      .method<edge<&wxLayoutConstraints::right>>("right")
      .method<edge<&wxLayoutConstraints::bottom>>("bottom")
      .method<edge<&wxLayoutConstraints::width>>("width")
      .method<edge<&wxLayoutConstraints::height>>("height")
      .method<edge<&wxLayoutConstraints::centreX>>("centre_x")
      .method<edge<&wxLayoutConstraints::centreY>>("centre_y");
}

const ClassRegistrar edge_class{"IndividualLayoutConstraint", "Object", define_IndividualLayoutConstraint};
const ClassRegistrar layout_constraints_class{"LayoutConstraints", "Object", define_LayoutConstraints};

}  // namespace
}  // namespace corvisto
