// Le pointeur bouge sur le canevas (`Picture2_MouseMove`) : la couche du plan à jour (elle
// n'est redessinée que si le plan ou la vue ont changé), puis, sur la couche de suivi, ce
// qui suit le pointeur : le glissé de la vue, l'élément déplacé, la cible de l'aimant,
// l'élastique du tracé en cours avec son angle et sa longueur.
//
// Le survol lit le plan sans jamais l'écrire (sauf le texte que l'on fait glisser) : une
// écriture ferait redessiner la couche du plan à chaque mouvement.

#include "editor/session_editeur.h"

#include "core/drapeaux_traitement.h"
#include "core/enregistrements.h"
#include "core/genres_objets.h"
#include "core/geometrie.h"
#include "core/grille.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "editor/canevas_editeur.h"
#include "editor/port_editeur.h"
#include "editor/segments_plan.h"
#include "editor/stylos_plan.h"

#include <cmath>

namespace {

// Couleur de l'aperçu d'une surface rectangulaire (&HFFFFF0).
constexpr Couleur CouleurRectangle = 16777200;
constexpr Couleur CouleurEnveloppe = 128;

} // namespace

void SessionÉditeur::Picture2_MouseMove(int, double X, double Y)
{
    const ModèlePlan& plan = m_plan;
    ÉtatÉditeur& é = m_état;
    CommandeEnCours& c = é.commande;

    // 1. Mouvements ignorés.
    if (c.ValidationRotation == 1 || plan.communs.ModeTexteMultiple == 1
        || plan.drapeaux.RechercheSurfaceEnCours == 1)
        return;

    // 2. Une commande de dessin armée rallume la barre.
    const int k = objetEnConstruction();
    if (plan.IndiceObjetEnCours() > 2 && !plan.ObjetPrimitive.at(plan.IndiceObjetEnCours()).texte().isEmpty())
        m_port.GestionCommandesAllume();

    // 3. Curseur.
    if (c.EtapeDéplacement == 0)
        é.CurseurCanevas = qint16(c.ModeCurseur);

    // 4. Redessin : la couche du plan n'est refaite que si le plan a changé.
    Redessine();

    // 5. Angle droit.
    if (é.ModeOrtho == 1)
        alignementOrtho(X, Y);

    // 7. Glissé de la vue.
    if (é.EtatDéplacementVue == 2) {
        ZonesTravail& travail = m_plan.travail;
        VuePlan& vue = m_plan.vue;
        const double h = vue.DéfilementH + X / vue.Zoom() - travail.PointCliquéX / vue.Zoom();
        const double v = vue.DéfilementV + Y / vue.Zoom() - travail.PointCliquéY / vue.Zoom();
        if (h > VuePlan::DéfilementHMin || h < VuePlan::DéfilementHMax || v > VuePlan::DéfilementVMin
            || v < VuePlan::DéfilementVMax)
            return;
        vue.DéfilementH = qint16(ArrondiPair(h));
        vue.DéfilementV = qint16(ArrondiPair(v));
        // Les points du tracé gardent leur place dans le plan.
        const int patron = plan.IndiceObjetEnCours();
        if (plan.ObjetPrimitive.at(k).texte() == Primitives::PolyLigne) {
            travail.PointDépartX = Valeur(vue.canevasX(é.PointDépartPlanX));
            travail.PointDépartY = Valeur(vue.canevasY(é.PointDépartPlanY));
        } else if (patron >= 1 && plan.ObjetPrimitive.at(patron - 1).texte() == Primitives::Ligne) {
            travail.PointDépartX = Valeur(vue.canevasX(plan.ObjetX2.at(patron - 1).nombre()));
            travail.PointDépartY = Valeur(vue.canevasY(plan.ObjetY2.at(patron - 1).nombre()));
        }
        é.PremierPointX = vue.canevasX(é.PremierPointPlanX);
        é.PremierPointY = double(EnSimple(vue.canevasY(é.PremierPointPlanY)));
        travail.PointCliquéX = float(X);
        travail.PointCliquéY = float(Y);
        Redessine();
        return;
    }

    SurfaceDessin* s = suivi();

    // 8. Point de base d'un déplacement ou d'une copie.
    if (c.EtapeDéplacement == 2) {
        cibleAimant(X, Y);
        é.CurseurCanevas = qint16(CurseurVue::Aimant);
        return;
    }

    // 9. L'élément déplacé suit le pointeur.
    if (c.EtapeDéplacement == 3) {
        é.CurseurCanevas = qint16(CurseurVue::Aimant);
        cibleAimant(X, Y);
        const int o = plan.ObjetSélectionné;
        if (!s || !plan.estObjet(o))
            return;
        const VuePlan& vue = plan.vue;
        const QPointF base = c.PointDeBase;
        const double dx = X - vue.canevasX(base.x()), dy = Y - vue.canevasY(base.y());
        const Couleur couleur = CouleurOuDéfaut(plan.ObjetCouleur.at(o).nombre(), Couleurs::Noir);
        const QString famille = plan.ObjetFamille.at(o);
        const QString primitive = plan.ObjetPrimitive.at(o).texte();
        if (primitive == Primitives::Ligne) {
            if (famille == QStringLiteral("Mur"))
                s->épaisseur = 4;
            else if (famille == TypesObjets::Cloison)
                s->épaisseur = 2;
            else if (famille == TypesObjets::Épure)
                s->épaisseur = 1;
            s->ligne(vue.canevasX(plan.ObjetX1.at(o).nombre()) + dx, vue.canevasY(plan.ObjetY1.at(o).nombre()) + dy,
                     vue.canevasX(plan.ObjetX2.at(o).nombre()) + dx, vue.canevasY(plan.ObjetY2.at(o).nombre()) + dy,
                     couleur);
        } else if (primitive == Primitives::PolyLigne) {
            if (famille == TypesObjets::Surface)
                s->épaisseur = 1;
            else if (famille == TypesObjets::Tube)
                s->épaisseur = 3;
            else if (famille == TypesObjets::DeuxTubes)
                s->épaisseur = 2;
            SélectionTrait(*s, famille);
            for (const QLineF& l : SegmentsPolyligne(plan, o))
                s->ligne(vue.canevasX(l.x1()) + dx, vue.canevasY(l.y1()) + dy, vue.canevasX(l.x2()) + dx,
                         vue.canevasY(l.y2()) + dy, couleur);
        }
        return;
    }

    // 10. Le pointeur ; rien de plus tant qu'un objet est choisi.
    é.SourisX = float(X);
    é.SourisY = float(Y);
    if (!é.sélection.estVide())
        return;

    // 11. La pièce sous le pointeur ; une pièce dont les déperditions ne sont pas
    // calculées le dit.
    ChercheSurface(X, Y);
    const int choisi = plan.ObjetSélectionné;
    if (choisi >= 0 && choisi < plan.nombreEmplacements()) {
        const QString données = plan.ObjetPièceDonnées.at(choisi);
        if (!données.isEmpty()) {
            QString pertes = Partie(données, 1).value_or(données);
            pertes.remove(QChar(0x00A0));
            if (ValeurNumérique(pertes) == 0) {
                if (!m_propriétés.texte(6, 1).isEmpty())
                    m_propriétés.fixeTexte(6, 1, QString());
                m_port.écritAide(QStringLiteral("Clic dans la surface pour calculer les déperditions, (commande de "
                                                "propriétés)."));
            }
        }
    }

    // 12. L'aperçu de l'élément en cours de tracé.
    const ZonesTravail& travail = plan.travail;
    const double px = travail.PointDépartX.nombre(), py = travail.PointDépartY.nombre();
    const auto mesure = [&] {
        é.LongueurCourante = std::hypot(X - px, Y - py) / 100;
        é.AngleCourant = ::AngleSegment(px, py, X, Y).value_or(0.0);
        m_plan.travail.PointCliquéX = float(X);
        m_plan.travail.PointCliquéY = float(Y);
    };
    const bool aimant = é.ModeAimant != GenreAimant::Aucun;
    const QString famille = plan.ObjetFamille.at(k);
    const Couleur courante = CouleurOuDéfaut(plan.communs.CouleurCourante, Couleurs::Noir);
    if (c.PrimitiveCourante == Primitives::Ligne) {
        if (s)
            SélectionTrait(*s, famille);
        if (aimant)
            cibleAimant(X, Y);
        if (c.EtapeSaisie == 1) {
            if (s)
                s->ligne(px, py, X, Y, courante);
            mesure();
        }
    } else if (c.PrimitiveCourante == Primitives::PolyLigne && c.EtapeSaisie == 1) {
        if (s)
            SélectionTrait(*s, famille);
        if (famille == TypesObjets::Surface) {
            if (c.ToucheEnfoncée == Code(CodeTouche::Ctrl) && plan.ObjetX1.at(k).texte().isEmpty()) {
                if (s) {
                    s->styleRemplissage = StyleRemplissage::Plein;
                    s->couleurRemplissage = CouleurRectangle;
                    s->boîte(px, py, X, Y, CouleurRectangle, true);
                }
            } else {
                if (s) {
                    s->épaisseur = 1;
                    s->styleTrait = StyleTrait::Points;
                    s->ligne(px, py, X, Y, Couleurs::Rouge);
                }
                c.ToucheEnfoncée = 0;
                if (aimant)
                    cibleAimant(X, Y);
            }
        } else if (famille == TypesObjets::Tube || famille == TypesObjets::DeuxTubes) {
            if (s) {
                s->styleTrait = StyleTrait::Plein;
                s->épaisseur = famille == TypesObjets::Tube ? 3 : 2;
                const bool enveloppe = famille == TypesObjets::Tube && travail.TraceEnveloppe == -1;
                s->ligne(px, py, X, Y, enveloppe ? CouleurEnveloppe : Couleurs::Rouge);
            }
        }
        mesure();
        // Le tube en cours de tracé est rouge (écrit seulement s'il ne l'était pas).
        if ((famille == TypesObjets::Tube || famille == TypesObjets::DeuxTubes)
            && !(plan.ObjetCouleur.at(k) == Valeur(255.0)))
            m_plan.ObjetCouleur[k] = Valeur(255.0);
    } else if (c.PrimitiveCourante == Primitives::PolyLigne && c.EtapeSaisie == 0) {
        if (aimant)
            cibleAimant(X, Y);
    } else if (c.PrimitiveCourante == Primitives::Texte) {
        // Le texte que l'on fait glisser suit le pointeur.
        const int t = é.IndiceObjetPointé;
        if (plan.estObjet(t) && plan.ObjetPrimitive.at(t).texte() == Primitives::Texte) {
            c.SuiviSouris = 1;
            é.boîte.visible = false;
            m_plan.ObjetX1[t] = Valeur(0);
            m_plan.ObjetY1[t] = Valeur(0);
            m_plan.ObjetX2[t] = Valeur(plan.vue.planX(X));
            m_plan.ObjetY2[t] = Valeur(plan.vue.planY(Y));
        }
    }
}
