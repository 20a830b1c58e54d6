// Les clics d'une commande « Line » (`prog_line`) : murs extérieurs, cloisons, épures et
// collecteurs, tracés en chaîne, segment après segment, au clic ou à l'angle et à la
// longueur de la boîte flottante.

#include "editor/session_editeur.h"

#include "core/conversion_entier.h"
#include "core/genres_objets.h"
#include "core/geometrie.h"
#include "core/grille.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "editor/canevas_editeur.h"
#include "editor/port_editeur.h"
#include "editor/stylos_plan.h"

#include <cmath>

// Drives a chain of segments from EtapeSaisie: at 0 a left click lays the first point, at 1 it
// ends a segment and starts the next from there. The end is the pointer, or what pointDeLaBoîte
// makes of the floating box once boîteRefusée has let the typed text through. stockeLigne then
// writes the segment into the slot under construction, and RedimensionneVariables must succeed
// before the next one is prepared there. A right click ends the command, after a closing segment
// if the box holds "c". The box and start-point helpers also serve prog_PolyLine.
int ÉpaisseurDuTracé(const QString& famille, int épaisseurPatron)
{
    if (famille == TypesObjets::Surface)
        return 1;
    if (famille == TypesObjets::Tube)
        return 3;
    if (famille == TypesObjets::DeuxTubes)
        return 2;
    // Tested after the three fixed widths, so a pen defined for one of those families would have
    // no effect here. The pattern's own width is the last resort.
    if (const std::optional<PlumeFamille> plume = PlumeDeFamille(famille))
        return plume->épaisseur;
    return épaisseurPatron;
}

// Reads the slot given by objetEnConstruction, so while a tube is being resumed this is the type
// of that tube and not of the free slot.
QString SessionÉditeur::typePatron() const
{
    const ModèlePlan& plan = m_plan;
    return plan.ObjetType.at(objetEnConstruction()).texte();
}

QString SessionÉditeur::famillePatron() const
{
    const ModèlePlan& plan = m_plan;
    return plan.ObjetFamille.at(objetEnConstruction());
}

// Builds the text as if both fields had been filled in: a field that was not typed is written from
// the rubber band, a typed one is taken from the box. With only the angle typed, the length
// therefore comes from LongueurCourante.
QString SessionÉditeur::texteBoîteÀLire() const
{
    const ÉtatÉditeur& é = m_état;
    // LongueurCourante is a canvas measure; dividing by the zoom gives the length shown in the
    // box. At a zoom of 50, 250 reads as 5.
    const double longueurM = é.LongueurCourante / m_plan.vue.Zoom();
    if (é.AngleTapé == 0 && é.LongueurTapée == 0)
        return TexteLecture(é.AngleCourant, longueurM);
    if (é.AngleTapé == 0)
        return TexteLongueurTapée(é.AngleCourant, é.boîte.texte);
    if (é.LongueurTapée == 0)
        return TexteAngleTapé(é.boîte.texte, longueurM);
    return é.boîte.texte;
}

// An accepted reading leaves here with both its angle and its length set, which is what allows
// pointDeLaBoîte to dereference them without testing each one.
LectureBoîte SessionÉditeur::lectureBoîte() const
{
    const ÉtatÉditeur& é = m_état;
    const ChampBoîte seul = é.ChampSaisieActif == 1 ? ChampBoîte::Angle : ChampBoîte::Longueur;
    LectureBoîte lue = LitBoîte(texteBoîteÀLire(), seul);
    // Ce que la lecture entière tapée ne donne pas suit l'élastique.
    if (lue.acceptée() && !lue.angle)
        lue.angle = é.AngleCourant;
    if (lue.acceptée() && !lue.longueur)
        lue.longueur = é.LongueurCourante / m_plan.vue.Zoom();
    return lue;
}

// Returns true when the typed text cannot be read, after telling the user and resetting the box;
// callers then leave without laying a point. It must run before pointDeLaBoîte, which reports a
// refusal only through its result.
bool SessionÉditeur::boîteRefusée()
{
    ÉtatÉditeur& é = m_état;
    QString refus;
    if (é.lectureTapée()) {
        refus = lectureBoîte().refus;
    } else {
        const QString texte = texteBoîteÀLire();
        // Only the typed fields are checked, angle first, and the first refusal is kept. If both
        // are unreadable, the message speaks of the angle.
        for (const auto& [tapé, champ] : {std::pair{é.AngleTapé != 0, ChampBoîte::Angle},
                                          std::pair{é.LongueurTapée != 0, ChampBoîte::Longueur}}) {
            if (!tapé || !refus.isEmpty())
                continue;
            refus = LitChampBoîte(texte, champ).refus;
        }
    }
    if (refus.isEmpty())
        return false;
    // La boîte montre de nouveau l'élastique, son champ choisi prêt à être retapé.
    é.AngleTapé = 0;
    é.LongueurTapée = 0;
    BoîteFlottante& boîte = é.boîte;
    // The flags are cleared before the text is rebuilt, so the refused text is not taken for typed
    // input at the next click.
    boîte.fixeTexte(TexteLecture(é.AngleCourant, é.LongueurCourante / m_plan.vue.Zoom()));
    if (const auto s = SélectionDuChamp(boîte.texte, é.ChampSaisieActif == 1 ? ChampBoîte::Angle
                                                                               : ChampBoîte::Longueur))
        boîte.sélectionne(s->first, s->second);
    m_port.messages().information(refus, IcôneMessage::Exclamation, MessagesTracé::Titre());
    return true;
}

bool SessionÉditeur::pointDeLaBoîte(double& X, double& Y, bool arrondiTroisDécimales)
{
    const LectureBoîte lu = lectureBoîte();
    // X and Y are written only at the very end, so on any false return the caller still holds the
    // point that was clicked.
    if (!lu.acceptée() || !(*lu.longueur > 0))
        return false;
    const double px = m_plan.travail.PointDépartX.nombre(), py = m_plan.travail.PointDépartY.nombre();
    const double D = 10 * *lu.longueur * m_plan.vue.Zoom();
    double dx = 0, dy = 0;
    PolaireVersXY(*lu.angle, D, dx, dy);
    // The canvas y axis points down, so dy is subtracted: a positive dy moves the point up the
    // screen.
    const double x = EnSimple(px + dx), y = EnSimple(py - dy);
    m_état.LongueurCourante = Distance2Points(px, x, py, y) / 10;
    // A tiny length can vanish when the sum is brought to single precision, leaving the end on the
    // start. Stopping here avoids a division by zero below.
    if (!(m_état.LongueurCourante > 0))
        return false;
    // prog_line asks for three decimals, prog_PolyLine for the measure as it is. A D of 12.3456
    // becomes 12345.6, then 12346, then 12.346.
    const double mesure = arrondiTroisDécimales ? double(ArrondiPair(D * 1000)) / 1000 : D;
    const double r = mesure / m_état.LongueurCourante;
    X = EnSimple(px + r * (x - px));
    Y = EnSimple(py + r * (y - py));
    return true;
}

// Takes canvas points and stores plan coordinates. Type and family are not written: slot k must
// already carry them, since the width is chosen from the family.
void SessionÉditeur::stockeLigne(int k, double x1, double y1, double x2, double y2)
{
    const VuePlan& vue = m_plan.vue;
    m_plan.ObjetX1[k] = Valeur(vue.planX(x1));
    m_plan.ObjetY1[k] = Valeur(vue.planY(y1));
    m_plan.ObjetX2[k] = Valeur(vue.planX(x2));
    m_plan.ObjetY2[k] = Valeur(vue.planY(y2));
    m_plan.ObjetCouleur[k] = Valeur(m_plan.communs.CouleurCourante);
    m_plan.ObjetPrimitive[k] = Valeur(m_état.commande.PrimitiveCourante);
    // The width already in the slot counts only when the family imposes none. It is cut towards
    // zero, so 2.9 gives 2.
    m_plan.ObjetEpaisseur[k] = Valeur(ÉpaisseurDuTracé(m_plan.ObjetFamille.at(k), EnEntierBorné<int>(m_plan.ObjetEpaisseur.at(k).nombre(), Arrondi::VersZéro)));
}

// Keeps the point twice: PointDépart moves on with each side, while PremierPoint stays put so that
// a chain or a loop can be closed on it. Each is held in canvas and in plan units.
void SessionÉditeur::premierPoint(double x, double y)
{
    ÉtatÉditeur& é = m_état;
    const VuePlan& vue = m_plan.vue;
    m_plan.travail.PointDépartX = Valeur(x);
    m_plan.travail.PointDépartY = Valeur(y);
    é.commande.EtapeSaisie = 1;
    é.PremierPointX = x;
    é.PremierPointY = y;
    é.PremierPointPlanX = vue.planX(x);
    é.PremierPointPlanY = vue.planY(y);
    é.PointDépartPlanX = vue.planX(x);
    é.PointDépartPlanY = vue.planY(y);
}

// Ends the drawing state only; the objects already stored and the pattern are left as they are.
void SessionÉditeur::finTracé()
{
    ÉtatÉditeur& é = m_état;
    é.PointPrécédentX = 0;
    é.PointPrécédentY = 0;
    é.commande.EtapeSaisie = 0;
    é.boîte.visible = false;
    é.commande.PrimitiveCourante.clear();
}

// Wider than finTracé: it also drops the selection and the steps of the rotation, move, copy and
// trim commands, so that no half-finished command carries over into the next click.
void SessionÉditeur::oublieÉtapes()
{
    ÉtatÉditeur& é = m_état;
    CommandeEnCours& c = é.commande;
    finAttenteAngle();
    c.PrimitiveCourante.clear();
    é.sélection.vide();
    é.PointDuClic.reset();
    é.SurfaceSélectionnée = -1;
    c.EtapeSaisie = 0;
    c.EtapeRotation = 0;
    c.EtapeDéplacement = 0;
    c.EtapeCoupeEtend = 0;
    c.ModeCopie = 0;
    m_plan.ObjetSélectionné = 0;
    é.IndiceObjetPointé = 0;
    c.IndicePremierClic = 0;
}

// The four lists hold one coordinate each of the same sides, so they are emptied together.
void SessionÉditeur::videEnveloppe()
{
    ZonesTravail& travail = m_plan.travail;
    travail.EnveloppeX1.clear();
    travail.EnveloppeY1.clear();
    travail.EnveloppeX2.clear();
    travail.EnveloppeY2.clear();
}

void SessionÉditeur::finCommuneLigne()
{
    m_état.AimantEnGras = false;
    m_état.CurseurCanevas = 0;
    m_état.ModeAimant = GenreAimant::Aucun;
    m_état.commande.ModeCurseur = CurseurVue::Aucun;
}

void SessionÉditeur::prog_line(BoutonSouris bouton, double& X, double& Y)
{
    ÉtatÉditeur& é = m_état;
    CommandeEnCours& c = é.commande;
    ZonesTravail& travail = m_plan.travail;

    if (bouton == BoutonSouris::Gauche) {
        // The first click stores no object; it only gives the segment its start.
        if (c.EtapeSaisie == 0) {
            premierPoint(X, Y);
        } else if (c.EtapeSaisie == 1) {
            if (é.boîteLue()) {
                // Un angle ou une longueur tapés qui ne se lisent pas ne posent rien ;
                // l'aimant armé attend le point à venir.
                if (boîteRefusée())
                    return;
                if (typePatron() == TypesObjets::Collecteur)
                    c.PoseCollecteur = 0;
                pointDeLaBoîte(X, Y, true);
            }
            const double px = travail.PointDépartX.nombre(), py = travail.PointDépartY.nombre();
            // The comparison is exact: a segment is kept, however short, as soon as one coordinate
            // differs. On a refusal EtapeSaisie stays at 1, and the start point does not move.
            if (X == px && Y == py) {
                // Un segment sans longueur n'est pas un mur : rien n'est ajouté, la chaîne
                // reprend du même point.
                m_port.messages().information(MessagesTracé::SegmentNul(), IcôneMessage::Critique,
                                              MessagesTracé::Titre());
            } else {
                const int k = m_plan.IndiceObjetEnCours();
                stockeLigne(k, px, py, X, Y);
                m_plan.ObjetSélectionné = qint16(k);
                const QString type = m_plan.ObjetType.at(k).texte();
                if (type == TypesObjets::MurExtérieur || type == TypesObjets::Cloison) {
                    // Pendant que le dialogue l'identifie, le canevas montre le segment
                    // retenu, non l'élastique qui allait au pointeur (une longueur ou un
                    // angle tapés l'ont mené ailleurs).
                    montreSegmentRetenu(px, py, X, Y);
                    m_port.montreDialogueParoi(k);
                }
                // Opens the slot for the next segment. From here on IndiceObjetEnCours is read
                // again, while k still names the segment just stored.
                if (!m_plan.RedimensionneVariables().réussi()) {
                    m_port.messages().information(MessagesTracé::PlanComplet(), IcôneMessage::Critique,
                                                  MessagesTracé::Titre());
                    m_port.ArrêteCommande();
                    finCommuneLigne();
                    return;
                }
                // Read again from the plan because the wall dialogue may have changed the type
                // since the earlier reading.
                const QString typeFini = m_plan.ObjetType.at(k).texte();
                if (typeFini == TypesObjets::Collecteur || c.SélectionArmée == 1) {
                    // Un collecteur n'a qu'un segment : la commande s'arrête.
                    travail.PointCliquéX = 0;
                    é.boîte.visible = false;
                    oublieÉtapes();
                    m_plan.videPatron();
                    // Done after videPatron, on the slot now under construction, so that the next
                    // object does not inherit this width.
                    m_plan.ObjetEpaisseur[m_plan.IndiceObjetEnCours()] = Valeur(QString());
                    m_propriétés.videTextes();
                    c.SélectionArmée = 0;
                    c.ModeCurseur = CurseurVue::Aucun;
                    Redessine();
                    m_port.écritAide(AideRepos());
                    return;
                }
                // La chaîne continue : le segment suivant prend le type que le dialogue des
                // parois a peut-être donné à celui-ci.
                const int suivant = m_plan.IndiceObjetEnCours();
                m_plan.ObjetType[suivant] = m_plan.ObjetType.at(k);
                m_plan.ObjetFamille[suivant] = m_plan.ObjetFamille.at(k);
                // The end of this segment becomes the start of the next: after (0,0) to (100,0),
                // the next one leaves from (100,0).
                travail.PointDépartX = Valeur(X);
                travail.PointDépartY = Valeur(Y);
                c.EtapeSaisie = 1;
                é.boîte.visible = false;
            }
        }
        é.AngleTapé = 0;
        é.LongueurTapée = 0;
        finCommuneLigne();
        return;
    }

    if (bouton == BoutonSouris::Droit) {
        if (é.EtatDéplacementVue == 0) {
            c.EtapeSaisie = 0;
            // With "c" in the box, the right click adds the side back to the first point: a chain
            // through (0,0), (100,0) and (100,80) gets (100,80) to (0,0). With any other text it
            // adds no segment.
            if (é.boîte.texte == u"c") {
                const double px = travail.PointDépartX.nombre(), py = travail.PointDépartY.nombre();
                // The chain is already back at its first point, or has not left it, so the closing
                // side would have no length.
                if (px == é.PremierPointX && py == é.PremierPointY) {
                    m_port.messages().information(MessagesTracé::SegmentNul(), IcôneMessage::Critique,
                                                  MessagesTracé::Titre());
                } else {
                    montreSegmentRetenu(px, py, é.PremierPointX, é.PremierPointY);
                    const int k = m_plan.IndiceObjetEnCours();
                    stockeLigne(k, px, py, é.PremierPointX, é.PremierPointY);
                    const QString type = m_plan.ObjetType.at(k).texte();
                    if (type == TypesObjets::MurExtérieur || type == TypesObjets::Cloison) {
                        m_plan.ObjetSélectionné = qint16(k);
                        m_port.montreDialogueParoi(k);
                    }
                    // A full plan needs only the message here: the command is stopped just below
                    // in either case.
                    if (!m_plan.RedimensionneVariables().réussi())
                        m_port.messages().information(MessagesTracé::PlanComplet(), IcôneMessage::Critique,
                                                      MessagesTracé::Titre());
                }
                é.boîte.visible = false;
            }
            m_port.ArrêteCommande();
            m_plan.ObjetSélectionné = 0;
            m_port.GestionCommandesAllume();
        }
    }
    // Also reached by a right click during a view move, and by the other buttons, which change
    // nothing else.
    finCommuneLigne();
}

// Draws on the tracking layer only and stores nothing. The layer is wiped first, otherwise the
// rubber band would remain beside the segment.
void SessionÉditeur::montreSegmentRetenu(double x1, double y1, double x2, double y2)
{
    effaceSuivi();
    SurfaceDessin* s = suivi();
    // There may be no tracking layer; the segment is then simply not shown.
    if (!s)
        return;
    SélectionTrait(*s, famillePatron());
    s->ligne(x1, y1, x2, y2, CouleurOuDéfaut(m_plan.communs.CouleurCourante, Couleurs::Noir));
}
