// Le clic de sélection, quand aucune commande de dessin n'est armée (`Picture2Clique`) :
// la ligne, le segment d'un tube, le texte ou la pièce sous le clic devient la sélection,
// avec ses lignes dans la grille des propriétés, ses poignées et son texte d'aide ; la
// première étape des commandes de modification armées suit. Ce que le clic touche passe
// avant la pièce qui ne fait que contenir le point. Et le surlignage d'un segment
// de polyligne touché par la recherche de l'aimant.
//
// La sélection est gardée structurée (objet, segment, extrémités dans le plan) ; c'est
// elle que la touche Suppr efface et que les commandes de modification lisent. Les
// poignées sont celles que le redessin tire de sa clé.

#include "editor/session_editeur.h"

#include "core/drapeaux_traitement.h"
#include "core/enregistrement_boucle.h"
#include "core/enregistrements.h"
#include "core/genres_objets.h"
#include "core/enregistrement_paroi.h"
#include "core/geometrie.h"
#include "core/grille.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "editor/aide_selection.h"
#include "editor/canevas_editeur.h"
#include "editor/mesure_boucles.h"
#include "editor/port_editeur.h"
#include "editor/proprietes_paroi.h"
#include "editor/segments_plan.h"
#include "editor/stylos_plan.h"

#include <QSizeF>

#include <cmath>

namespace {

// Poignées d'un segment touché : carrés de 200 × 200 pleins de la couleur 128.
constexpr double DemiPoignée = 100;
constexpr Couleur CouleurPoignéeTouchée = 128;

void Poignée(SurfaceDessin& s, double x, double y)
{
    s.styleRemplissage = StyleRemplissage::Plein;
    s.couleurRemplissage = CouleurPoignéeTouchée;
    s.boîte(x - DemiPoignée, y - DemiPoignée, x + DemiPoignée, y + DemiPoignée, CouleurPoignéeTouchée, true);
}

QString Formaté(double valeur, const char* masque)
{
    QString t = FormatMasque(valeur, QString::fromLatin1(masque));
    return t.replace(u',', u'.');
}

// Le nom d'une ligne dans la grille des propriétés (ligne 1).
QString nomLigne(const QString& type)
{
    if (type == TypesObjets::MurExtérieur)
        return QStringLiteral("Paroi ext.");
    if (type == TypesObjets::Cloison)
        return QStringLiteral("Paroi int.");
    if (type == TypesObjets::Collecteur)
        return TypesObjets::Collecteur;
    return {};
}

} // namespace

void SessionÉditeur::surligneSegment(const ObjetSousPoint& t)
{
    ÉtatÉditeur& é = m_état;
    const ModèlePlan& plan = m_plan;
    const int k = t.indice;
    é.SurfaceSélectionnée = qint16(k);
    if (SurfaceDessin* s = suivi()) {
        const VuePlan& vue = plan.vue;
        const Couleur couleur = CouleurOuDéfaut(plan.ObjetCouleur.at(k).nombre(), Couleurs::Noir);
        for (const QLineF& l : SegmentsPolyligne(plan, k))
            s->ligne(vue.canevasX(l.x1()), vue.canevasY(l.y1()), vue.canevasX(l.x2()), vue.canevasY(l.y2()), couleur);
        s->épaisseur = 1;
        s->styleTrait = StyleTrait::Tirets;
        s->styleRemplissage = StyleRemplissage::Transparent;
        Poignée(*s, t.canevas.x1, t.canevas.y1);
        Poignée(*s, t.canevas.x2, t.canevas.y2);
        SélectionTrait(*s, plan.ObjetFamille.at(k));
    }
    é.SegmentSélectionnéX1 = t.canevas.x1;
    é.SegmentSélectionnéY1 = t.canevas.y1;
    é.SegmentSélectionnéX2 = t.canevas.x2;
    é.SegmentSélectionnéY2 = t.canevas.y2;
    é.sélection = SélectionSegment(k, t.segment, t.débutPlan, t.finPlan);
    m_plan.ObjetSélectionné = qint16(k);
    é.focus = FocusÉditeur::Canevas;
    if (plan.ObjetFamille.at(k) == TypesObjets::Surface) {
        m_plan.copieCourant(k);
        QString pièce = plan.ObjetPièce.at(k);
        if (!pièce.isEmpty() && RemplaceChamp(pièce, 2, QString::number(t.segment)))
            m_plan.ObjetPièce[k] = pièce;
    } else {
        m_propriétés.fixeTexte(8, 0, QStringLiteral("Longueur (m) : "));
        m_propriétés.fixeTexte(9, 0, QString());
        m_propriétés.fixeTexte(9, 1, QString());
    }
    m_plan.drapeaux.EtatTraitement = 0;
}

bool SessionÉditeur::texteSous(int k, double X, double Y) const
{
    const ModèlePlan& plan = m_plan;
    const VuePlan& vue = plan.vue;
    const QSizeF taille = m_port.tailleÉtiquette(plan.ObjetType.at(k).texte());
    const double px = vue.canevasX(plan.ObjetX2.at(k).nombre()), py = vue.canevasY(plan.ObjetY2.at(k).nombre());
    return X >= px && X <= px + taille.width() && Y >= py && Y <= py + taille.height();
}

std::optional<std::pair<int, QLineF>> SessionÉditeur::segmentSous(int k, double X, double Y) const
{
    const VuePlan& vue = m_plan.vue;
    const QList<QLineF> segments = SegmentsPolyligne(m_plan, k);
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QLineF& l = segments[i];
        const SegmentCanevas s{vue.canevasX(l.x1()), vue.canevasY(l.y1()), vue.canevasX(l.x2()), vue.canevasY(l.y2())};
        if (SegmentTouché(X, Y, s, ToléranceTouche::MargePolyligne, ToléranceTouche::DistancePolyligne))
            return std::pair<int, QLineF>(int(i) + 1, l);
    }
    return std::nullopt;
}

void SessionÉditeur::Picture2Clique(double X, double Y)
{
    {
        // Toute sortie du clic laisse le drapeau à 0, le glissé d'une étiquette compris :
        // le redessin montre ainsi l'étiquette qui suit la souris.
        GardeDrapeau occupation(m_plan.drapeaux.EtatTraitement, 1, 0);
        cliqueSélection(X, Y);
    }
    // Une pièce choisie reste montrée avec ses hachures jusqu'au prochain mouvement.
    if (m_état.sélection.genre != SélectionPlan::Genre::Pièce)
        Redessine();
}

void SessionÉditeur::cliqueSélection(double X, double Y)
{
    ÉtatÉditeur& é = m_état;
    CommandeEnCours& c = é.commande;
    const ModèlePlan& plan = m_plan;
    é.SurfaceSélectionnée = -1;
    if (c.EtapeDéplacement == 3) {
        if (déplacementDestination(X, Y))
            return;
    } else if (c.EtapeDéplacement == 2) {
        déplacementPointDeBase(X, Y);
        return;
    } else if (c.EtapeRotation == 2) {
        rotationCentre(X, Y);
        return;
    }
    if (c.IndicePremierClic != 0) {
        élémentTenu(X, Y);
        return;
    }

    const VuePlan& vue = plan.vue;
    // Tab passera d'un objet à l'autre sous ce point.
    é.PointDuClic = QPointF(vue.planX(X), vue.planY(Y));
    // Ce que le clic touche (une ligne, la boîte d'un texte, le segment d'un tube ou d'un
    // tube double) l'emporte sur la pièce qui ne fait que contenir le point, quel que soit
    // l'ordre du tracé : une cloison tracée après les pièces se choisit en cliquant dessus.
    // La pièce n'est donc cherchée qu'après le passage de tous les objets ; le contour
    // d'une pièce, touché, ne fait que se nommer, comme avant.
    bool surfaceVue = false;
    bool polyligneTouchée = false;
    for (int k = 1; k < plan.IndiceObjetEnCours(); ++k) {
        const QString primitive = plan.ObjetPrimitive.at(k).texte();
        const QString type = plan.ObjetType.at(k).texte();
        if (primitive == Primitives::Ligne) {
            const QPointF a(plan.ObjetX1.at(k).nombre(), plan.ObjetY1.at(k).nombre());
            const QPointF b(plan.ObjetX2.at(k).nombre(), plan.ObjetY2.at(k).nombre());
            const SegmentCanevas s{vue.canevasX(a.x()), vue.canevasY(a.y()), vue.canevasX(b.x()), vue.canevasY(b.y())};
            if (!SegmentTouché(X, Y, s, ToléranceTouche::MargePolyligne, ToléranceTouche::DistancePolyligne))
                continue;
            ligneChoisie(k, a, b, X, Y);
            return;
        }
        if (primitive == Primitives::Texte) {
            if (!texteSous(k, X, Y))
                continue;
            texteChoisi(k, X, Y);
            return;
        }
        if (primitive != Primitives::PolyLigne)
            continue;
        const bool surface = type == TypesObjets::Surface;
        surfaceVue = surfaceVue || surface;
        const std::optional<std::pair<int, QLineF>> touché = segmentSous(k, X, Y);
        if (!touché)
            continue;
        polyligneTouchée = polyligneTouchée || !surface;
        é.SurfaceSélectionnée = qint16(k);
        m_port.écritAide(QStringLiteral("Élément sélectionné : ") + type + QStringLiteral(" ; Tronçon : ")
                         + QString::number(touché->first) + QStringLiteral("\r\n"));
        // Un tube est choisi, celui qui n'a pas encore d'enregistrement de boucle aussi (sa
        // grille ne montre que « Propriétés », qui ouvre son dialogue) ; une commande de
        // modification qui attend son objet ne prend que le tube d'une boucle. Les autres
        // polylignes ne sont que nommées, et l'objet suivant sous le clic peut l'être.
        const bool sansBoucle = plan.ObjetBoucle.at(k).isEmpty();
        const bool commande = c.EtapeDéplacement != 0 || c.EtapeCoupeEtend != 0 || c.EtapeRotation != 0;
        if (type != TypesObjets::Tube || (sansBoucle && commande))
            continue;
        tubeChoisi(k, touché->first, touché->second, X, Y);
        return;
    }
    // Rien de touché, sinon le contour d'une pièce : la pièce où tombe le clic, la première
    // surface qui contient le point. Un clic hors de toute pièce laisse la grille, le bouton
    // « Propriétés » et l'aide comme ils étaient : ils montrent encore la pièce choisie avant.
    if (surfaceVue && !polyligneTouchée) {
        é.PointDansSurface = 0;
        ChercheSurface(X, Y, SansPièce::GrilleGardée);
        if (é.PointDansSurface == -1) {
            é.SurfaceSélectionnée = -1;
            pièceChoisie(m_plan.ObjetSélectionné, X, Y, true);
            return;
        }
    }
    élémentTenu(X, Y);
}

bool SessionÉditeur::grilleLigne(int k, QPointF a, QPointF b)
{
    const ModèlePlan& plan = m_plan;
    const VuePlan& vue = plan.vue;
    const QString type = plan.ObjetType.at(k).texte();

    // Les lignes communes à toutes les lignes, puis celles d'un mur.
    Grille& g = m_propriétés;
    const QString nom = nomLigne(type);
    const double sx = vue.canevasX(a.x()), sy = vue.canevasY(a.y()), ex = vue.canevasX(b.x()), ey = vue.canevasY(b.y());
    g.fixeTexte(0, 0, QStringLiteral("Propriétés :"));
    g.fixeTexte(1, 0, QStringLiteral("Nom Partie 1"));
    g.fixeTexte(1, 1, nom);
    g.fixeTexte(2, 0, QStringLiteral("Long (m)"));
    g.fixeTexte(2, 1, Formaté(std::hypot(ex - sx, ey - sy) / vue.Zoom() / 100, "###,##0.000"));
    g.fixeTexte(3, 0, QStringLiteral("Angle (°)"));
    g.fixeTexte(3, 1, Formaté(::AngleSegment(sx, sy, ex, ey).value_or(0.0), "##0.000"));
    for (int r = 4; r <= 5; ++r)
        for (int col = 0; col <= 1; ++col)
            g.fixeTexte(r, col, QString());
    int dernière = 5;
    const bool paroi = type == TypesObjets::MurExtérieur || type == TypesObjets::Cloison;
    bool plusieursParties = false;
    if (paroi && !plan.ObjetParoi.at(k).isEmpty()) {
        const std::optional<QList<PartieParoi>> parties = PartiesDuMur(plan.ObjetParoi.at(k), k);
        if (parties && !parties->isEmpty()) {
            plusieursParties = parties->size() > 1;
            if (plusieursParties)
                m_port.bornesBarrePartiesParoi(int(parties->size()));
            BaiesMontrées baies;
            baies.listeBaies = plan.ObjetBaies.at(k);
            const PortÉditeur& port = m_port;
            dernière = ÉcritLignesParoi(g, parties->first(), baies,
                                        [&port](const QString& d) { return port.surfaceMenuiserie(d); });
        }
    }
    FinitGrillePropriétés(g, dernière);
    return plusieursParties;
}

void SessionÉditeur::ligneChoisie(int k, QPointF a, QPointF b, double X, double Y)
{
    ÉtatÉditeur& é = m_état;
    CommandeEnCours& c = é.commande;
    const ModèlePlan& plan = m_plan;
    const VuePlan& vue = plan.vue;
    const QString type = plan.ObjetType.at(k).texte();
    m_port.montreBoutonPropriétés(true);
    m_plan.ObjetSélectionné = qint16(k);
    m_port.montreBarrePartiesParoi(grilleLigne(k, a, b));
    m_port.écritAide(AideLigneSélectionnée(type, nomLigne(type), k));

    const double sx = vue.canevasX(a.x()), sy = vue.canevasY(a.y()), ex = vue.canevasX(b.x()), ey = vue.canevasY(b.y());
    é.sélection = SélectionSegment(k, 0, a, b);
    é.SegmentSélectionnéX1 = sx;
    é.SegmentSélectionnéY1 = sy;
    é.SegmentSélectionnéX2 = ex;
    é.SegmentSélectionnéY2 = ey;
    m_port.activeBouton(BoutonBarre::Gommer, true);
    é.IndiceObjetPointé = qint16(k);
    m_plan.travail.PointCliquéX = float(X);
    m_plan.travail.PointCliquéY = float(Y);

    if (c.EtapeDéplacement == 1)
        déplacementObjetPris(false);
    if (c.EtapeCoupeEtend == 2 || c.EtapeCoupeEtend == 4)
        ajusteLigne(k, X, Y);
    else if (c.EtapeCoupeEtend == 1 || c.EtapeCoupeEtend == 3)
        référenceCoupeEtend(a, b);
    else if (c.EtapeRotation == 1)
        rotationLignePrise();
    élémentTenu(X, Y);
}

void SessionÉditeur::paroiAprèsDialogue(int k)
{
    const ModèlePlan& plan = m_plan;
    const SélectionPlan& s = m_état.sélection;
    if (s.genre != SélectionPlan::Genre::Segment || s.objet != k || !plan.estObjet(k)
        || plan.ObjetPrimitive.at(k).texte() != Primitives::Ligne) {
        m_propriétés.videTextes();
        m_port.montreBoutonPropriétés(false);
        m_port.montreBarrePartiesParoi(false);
        return;
    }
    m_plan.ObjetSélectionné = qint16(k);
    const QPointF a(plan.ObjetX1.at(k).nombre(), plan.ObjetY1.at(k).nombre());
    const QPointF b(plan.ObjetX2.at(k).nombre(), plan.ObjetY2.at(k).nombre());
    m_port.montreBarrePartiesParoi(grilleLigne(k, a, b));
    m_port.montreBoutonPropriétés(true);
}

void SessionÉditeur::grilleTexte(int k, bool parTab)
{
    const ModèlePlan& plan = m_plan;
    const VuePlan& vue = plan.vue;
    Grille& g = m_propriétés;
    g.fixeTexte(0, 0, QStringLiteral("Propriétés :"));
    g.fixeTexte(1, 0, QStringLiteral("Nom : "));
    g.fixeTexte(1, 1, QStringLiteral("Etiquette"));
    g.fixeTexte(2, 0, QStringLiteral("X1 : "));
    g.fixeTexte(2, 1, Formaté(vue.canevasX(plan.ObjetX2.at(k).nombre()) / 100 / vue.Zoom(), "###,##0.000"));
    g.fixeTexte(3, 0, QStringLiteral("Y1 : "));
    g.fixeTexte(3, 1, Formaté(vue.canevasY(plan.ObjetY2.at(k).nombre()) / 100 / vue.Zoom(), "###,##0.000"));
    g.fixeTexte(4, 0, QStringLiteral("Texte : "));
    g.fixeTexte(4, 1, plan.ObjetType.at(k).texte());
    g.fixeTexte(5, 0, QStringLiteral("Angle (°) : "));
    g.fixeTexte(5, 1, QString());
    (void)parTab;
    FinitGrillePropriétés(g, 5);
    m_port.écritAide(QStringLiteral("Élément sélectionné : Etiquette.\r\nClic gauche sur la poignée pour déplacer, "
                                    "Double-clic pour modifier, Clic droit pour annuler."));
}

void SessionÉditeur::choisitTexte(int k, double X, double Y)
{
    const QPointF p(m_plan.ObjetX2.at(k).nombre(), m_plan.ObjetY2.at(k).nombre());
    m_état.sélection = SélectionSegment(k, 0, p, p);
    m_plan.ObjetSélectionné = qint16(k);
    m_plan.travail.PointCliquéX = float(X);
    m_plan.travail.PointCliquéY = float(Y);
}

void SessionÉditeur::texteChoisi(int k, double X, double Y)
{
    ÉtatÉditeur& é = m_état;
    grilleTexte(k, false);
    choisitTexte(k, X, Y);
    m_port.montreBoutonPropriétés(true);
    m_port.montreBarrePartiesParoi(false);
    if (é.commande.EtapeDéplacement == 1)
        déplacementObjetPris(false);
    é.IndiceObjetPointé = qint16(k);
    élémentTenu(X, Y);
}

void SessionÉditeur::sommetsPièce(int k)
{
    const ModèlePlan& plan = m_plan;
    const VuePlan& vue = plan.vue;
    QList<SommetSurface>& sommets = m_plan.travail.SommetsSurface;
    sommets.clear();
    sommets.append(SommetSurface{});
    for (const QLineF& l : SegmentsPolyligne(plan, k))
        sommets.append(SommetSurface{float(ArrondiPair(vue.canevasX(l.x1()))), float(ArrondiPair(vue.canevasY(l.y1()))), 0});
}

void SessionÉditeur::pièceChoisie(int r, double X, double Y, bool avecAide)
{
    ÉtatÉditeur& é = m_état;
    sommetsPièce(r);
    é.sélection = SélectionPlan{};
    é.sélection.genre = SélectionPlan::Genre::Pièce;
    é.sélection.objet = r;
    é.IndiceObjetPointé = qint16(r);
    m_plan.travail.PointCliquéX = float(X);
    m_plan.travail.PointCliquéY = float(Y);
    m_port.montreBoutonPropriétés(true);
    m_port.montreBarrePartiesParoi(false);
    if (!avecAide)
        return;
    m_port.écritAide(QStringLiteral("Élément sélectionné : Surface. Cliquer sur la commande \"Propriétés\" "
                                    "pour afficher ses caractéristiques ou pour l'effacer.\r\n"
                                    "Clic droit pour annuler la commande.  Touche \"Tab\" du clavier "
                                    "pour sélectionner un autre objet situé dans la surface, sous le "
                                    "curseur de la souris."));
}

void SessionÉditeur::grilleTube(int k, int segment, const QLineF& l, bool parTab)
{
    const ModèlePlan& plan = m_plan;
    const VuePlan& vue = plan.vue;
    Grille& g = m_propriétés;
    g.fixeTexte(0, 0, QStringLiteral("Propriétés"));
    const QString boucle = plan.ObjetBoucle.at(k);
    if (boucle.isEmpty()) {
        // Un tube sans enregistrement de boucle : la ligne 0 seule, et rien dessous de
        // l'objet choisi avant lui.
        FinitGrillePropriétés(g, 0);
        return;
    }
    const auto ligne = [&g, parTab](int r, const QString& libellé, const QString& valeur) {
        g.fixeTexte(r, 0, parTab ? libellé + QStringLiteral(" : ") : libellé);
        g.fixeTexte(r, 1, valeur);
    };
    const MesureBoucle m = MesureBoucles(plan, k);
    // Le nom et le diamètre tels que le dialogue des tubes les montre : le diamètre seul,
    // sans l'indice du matériau qui le suit dans l'enregistrement, qu'on arrive sur le tube
    // par un clic ou par la touche Tab.
    const EnregistrementBoucle lue = LitEnregistrementBoucle(boucle);
    ligne(1, QStringLiteral("Nom"), lue.nom);
    ligne(2, QStringLiteral("Longueur (m)"), LongueurMontrée(m, QStringLiteral("###,##0.000")));
    ligne(3, QStringLiteral("Diamètre"), lue.diamètre);
    ligne(4, QStringLiteral("Nb tronçons"), QStringLiteral(" ") + QString::number(m.tronçons));
    ligne(5, QStringLiteral("Nb Coudes"), QStringLiteral(" ") + QString::number(m.coudes));
    (void)segment;
    const double longueur = std::hypot(vue.canevasX(l.x2()) - vue.canevasX(l.x1()), vue.canevasY(l.y2()) - vue.canevasY(l.y1()));
    ligne(6, QStringLiteral("Sélection (m)"), Formaté(longueur / vue.Zoom() / 100, "###,##0.000"));
    FinitGrillePropriétés(g, 6);
}

void SessionÉditeur::choisitSegment(int k, int segment, const QLineF& l)
{
    ÉtatÉditeur& é = m_état;
    const VuePlan& vue = m_plan.vue;
    é.SegmentSélectionnéX1 = vue.canevasX(l.x1());
    é.SegmentSélectionnéY1 = vue.canevasY(l.y1());
    é.SegmentSélectionnéX2 = vue.canevasX(l.x2());
    é.SegmentSélectionnéY2 = vue.canevasY(l.y2());
    é.sélection = SélectionSegment(k, segment, l.p1(), l.p2());
    m_plan.ObjetSélectionné = qint16(k);
}

void SessionÉditeur::tubeChoisi(int k, int segment, const QLineF& l, double X, double Y)
{
    ÉtatÉditeur& é = m_état;
    CommandeEnCours& c = é.commande;
    é.IndiceObjetPointé = qint16(k);
    grilleTube(k, segment, l, false);
    m_port.montreBarrePartiesParoi(false);
    if (c.EtapeDéplacement == 0 && c.EtapeCoupeEtend == 0) {
        choisitSegment(k, segment, l);
        m_port.montreBoutonPropriétés(true);
    } else if (c.EtapeDéplacement == 1) {
        é.sélection = SélectionPlan{};
        é.sélection.genre = SélectionPlan::Genre::Polyligne;
        é.sélection.objet = k;
        m_plan.ObjetSélectionné = qint16(k);
        m_plan.travail.PointCliquéX = float(X);
        m_plan.travail.PointCliquéY = float(Y);
        déplacementObjetPris(true);
    }
    if (c.EtapeCoupeEtend == 1 || c.EtapeCoupeEtend == 3)
        référenceCoupeEtend(l.p1(), l.p2());
    é.focus = FocusÉditeur::Canevas;
    m_port.activeBouton(BoutonBarre::Gommer, false);
}

void SessionÉditeur::élémentTenu(double X, double Y)
{
    ÉtatÉditeur& é = m_état;
    CommandeEnCours& c = é.commande;
    const ModèlePlan& plan = m_plan;
    if (!é.sélection.estVide() && c.SélectionArmée == 1) {
        const int t = é.IndiceObjetPointé;
        if (!plan.estObjet(t) || plan.ObjetPrimitive.at(t).texte() != Primitives::Texte)
            return;
        // Le texte tenu suit désormais la souris.
        c.PrimitiveCourante = Primitives::Texte;
        é.sélection.vide();
        m_plan.travail.PointCliquéX = 0;
        c.EtapeSaisie = 1;
        é.SurfaceSélectionnée = -1;
        m_plan.ObjetX2[t] = Valeur(plan.vue.planX(X));
        m_plan.ObjetY2[t] = Valeur(plan.vue.planY(Y));
        m_port.écritAide(QStringLiteral("Déplace l'étiquette. Clic droit pour valider la position."));
        é.boîte.visible = false;
        é.armeAimant(GenreAimant::Aucun);
        c.ModeCurseur = CurseurVue::Aucun;
        return;
    }
    // Une pièce n'est jamais tenue : le clic suivant cherche de nouveau, et choisit la
    // pièce où il tombe.
    if (!é.sélection.estVide() && é.sélection.genre != SélectionPlan::Genre::Pièce && c.SélectionArmée == 0
        && c.EtapeCoupeEtend == 0 && c.EtapeDéplacement == 0) {
        c.SélectionArmée = 1;
        c.IndicePremierClic = é.IndiceObjetPointé;
    }
}
