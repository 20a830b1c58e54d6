/*
 * Holds the editor's state and clears the parts of it that a cancelled command, a new drawing or a
 * view change makes stale. The resets differ in depth, from the selection alone to the command,
 * its steps and the cached layers. Drawing code gets this state as a context built on demand, with
 * the selection key worked out in the view of that moment. The canvas may be absent, whereas a set
 * of windows is present from construction on.
 */
#include "editor/session_editeur.h"

#include "core/conversion_entier.h"
#include "core/drapeaux_traitement.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "editor/canevas_editeur.h"
#include "editor/fenetres_editeur.h"
#include "editor/port_editeur.h"
#include "editor/redessin_hachures.h"

SessionÉditeur::SessionÉditeur(ModèlePlan& plan, Grille& propriétés, PortÉditeur& port)
    : m_plan(plan)
    , m_propriétés(propriétés)
    , m_port(port)
    , m_fenêtresVides(std::make_unique<FenêtresÉditeur>())
    , m_dernierTexteSaisi(TexteSaisieInitial())
{
    // Set in the body because m_fenêtres is declared before m_fenêtresVides: in the initializer
    // list the owner would not exist yet.
    m_fenêtres = m_fenêtresVides.get();
}

// Defined here, where FenêtresÉditeur is a complete type, as the unique_ptr needs it to delete its
// object.
SessionÉditeur::~SessionÉditeur() = default;

SessionÉditeur::Geste::~Geste()
{
    // With two nested gestures the count goes 2, 1, 0, and only the step to 0 reaches the port.
    if (--m_session.m_gestesEnCours == 0)
        m_session.m_port.gesteFini();
}

void SessionÉditeur::brancheFenêtres(FenêtresÉditeur* fenêtres)
{
    // A null argument brings back the silent windows, so fenêtres() can dereference the pointer
    // without a test.
    m_fenêtres = fenêtres ? fenêtres : m_fenêtresVides.get();
}

void SessionÉditeur::brancheCanevas(CanevasÉditeur* canevas)
{
    m_canevas = canevas;
    // Both caches describe what was painted on the previous canvas, so the new one must start from
    // a full paint.
    m_couchePlan.oublie();
    m_coucheHachures.oublie();
}

void SessionÉditeur::annuleCommande()
{
    // Here a resumed tube gets its former lists back; nouveauDessin calls finitTubeRepris instead,
    // which restores nothing.
    rendTubeRepris();
    finAttenteAngle();
    m_état.commande = CommandeEnCours{};
    m_état.sélection.vide();
    m_état.PointDuClic.reset();
    m_état.IndiceObjetPointé = -1;
    m_état.SurfaceSélectionnée = -1;
    m_état.boîte.visible = false;
    m_plan.videPatron();
}

void SessionÉditeur::nouveauDessin(Couleur fondCanevas)
{
    ÉtatÉditeur& é = m_état;
    finitTubeRepris(); // le plan a été vidé : plus de tube repris
    é.sélection.vide();
    é.PointDuClic.reset();
    é.focus = FocusÉditeur::Canevas;
    m_couchePlan.oublie();
    é.ModeOrtho = 1;
    é.boîte.visible = false;
    é.CouleurFondDessin = fondCanevas;
    é.AngleTapé = 0;
    é.LongueurTapée = 0;
    é.ChampSaisieActif = 2;
    é.commande.ModeCurseur = CurseurVue::Aucun;
    é.IndiceObjetPointé = 0;
    é.commande.IndiceObjetChoisi = 0;
    é.commande.IndicePremierClic = 0;
    é.SurfaceSélectionnée = 0;
    // La fenêtre de saisie des textes repart de son texte initial ; le dialogue de mise
    // aux dimensions de l'image de fond se ferme.
    m_dernierTexteSaisi = TexteSaisieInitial();
    TermineÉchelle();
    // La couche des hachures cachée et vide, dans ses couleurs.
    m_coucheHachures.oublie();
    if (m_canevas) {
        m_canevas->cacheHachures();
        SurfaceDessin& hachures = m_canevas->coucheHachures();
        // The colours come before the erase, which fills the layer with its background.
        hachures.couleurFond = CouleurFondHachures;
        hachures.couleurAvant = CouleurAvantHachures;
        hachures.efface();
    }
}

void SessionÉditeur::remetSaisieAZéro()
{
    m_état.sélection.vide();
    m_plan.travail.PointCliquéX = 0;
    m_état.commande.EtapeSaisie = 0;
    m_état.SurfaceSélectionnée = -1;
}

void SessionÉditeur::oublieObjetPointé()
{
    m_état.IndiceObjetPointé = 0;
    m_état.commande.IndicePremierClic = 0;
}

void SessionÉditeur::oublieSélection()
{
    m_état.sélection.vide();
}

void SessionÉditeur::vueChangée()
{
    const CommandeEnCours& c = m_état.commande;
    // A move counts as holding its object from step 2 onwards, but a trim or extend only at steps
    // 2 and 4: at step 3 a zoom clears the selection.
    const bool objetPris = c.EtapeRotation == 2 || c.EtapeDéplacement >= 2 || c.EtapeCoupeEtend == 2
                           || c.EtapeCoupeEtend == 4;
    if (!objetPris)
        oublieSélection();
}

QString SessionÉditeur::SélectionCourante() const
{
    return m_état.sélection.clé(m_plan.vue);
}

bool SessionÉditeur::DéplacementDessin(double xm, double ym, double x, double y)
{
    VuePlan& vue = m_plan.vue;
    // The guard's last value is written on leaving the scope, so the early return also puts the
    // flag back to 0.
    GardeDrapeau traitement(m_plan.drapeaux.EtatTraitement, 1, 0);
    // The pointer's travel is divided by the zoom to get scroll units: with a scroll of 100, a
    // zoom of 2 and a move from 300 to 500, h is 100 + 200 / 2 = 200.
    const double h = vue.DéfilementH + (x - xm) / vue.Zoom();
    const double v = vue.DéfilementV + (y - ym) / vue.Zoom();
    // Les barres vont d'un minimum plus grand à un maximum plus petit.
    if (h > VuePlan::DéfilementHMin || h < VuePlan::DéfilementHMax || v > VuePlan::DéfilementVMin
        || v < VuePlan::DéfilementVMax)
        return false;
    // Both axes have passed their bounds before either is written, so a refusal never leaves the
    // view half moved.
    vue.DéfilementH = EnEntierBorné<qint16>(h);
    vue.DéfilementV = EnEntierBorné<qint16>(v);
    return true;
}

bool SessionÉditeur::basculeOrtho()
{
    m_état.ModeOrtho = m_état.ModeOrtho == 1 ? 0 : 1;
    return m_état.ModeOrtho == 1;
}

ContexteRedessin SessionÉditeur::contexteRedessin() const
{
    ContexteRedessin contexte;
    contexte.IndiceEnCoursSauvegardé = m_état.IndiceEnCoursSauvegardé;
    contexte.SélectionCourante = SélectionCourante();
    contexte.EtapeDéplacement = m_état.commande.EtapeDéplacement;
    contexte.ModeCopie = m_état.commande.ModeCopie;
    contexte.ModeCurseur = m_état.commande.ModeCurseur;
    const TypeChauffage chauffage = m_port.typeChauffage();
    contexte.PlancherChauffant = chauffage.plancherChauffant;
    contexte.Radiateur = chauffage.radiateur;
    return contexte;
}

bool SessionÉditeur::DessinePlanCommeLeCanevas(SurfaceDessin& surface)
{
    // Le drapeau d'occupation protège le canevas pendant une mise à jour du programme ;
    // une page se dessine à la demande de l'utilisateur, hors de toute mise à jour, même
    // quand une fin de commande a laissé le drapeau levé jusqu'au prochain survol.
    GardeDrapeau libre(m_plan.drapeaux.EtatTraitement, 0);
    // A local work area keeps m_travail as the last canvas redraw left it.
    TravailRedessin travail;
    // The leading :: reaches the free function; without it the name would find the member
    // Redessine, which takes no arguments.
    return ::Redessine(m_plan, surface, contexteRedessin(), travail);
}

QString AideRepos()
{
    return QStringLiteral("Cliquer sur un objet ou, cliquer dans une surface, pour afficher ses caractéristiques "
                          "via la commande \"Propriétés\".\n"
                          "Ou lancer une commande en cliquant sur celle souhaitée dans la zone de commandes.");
}

QString AideAimantArmé()
{
    return QStringLiteral("Aimant en service (touche F3 pour l'arrêter) : le clic pose le point sous le pointeur, "
                          "accroché à l'objet le plus proche ; un angle ou une longueur tapés dans la fenêtre "
                          "mobile l'emportent sur l'aimant (Échap les efface).");
}

QString AideGrilleDePose()
{
    // F3 is not mentioned, unlike in AideAimantArmé, because that key does not stop the laying
    // grid.
    return QStringLiteral("Tube dans une pièce à plancher chauffant : le clic pose le point sur la grille de pose "
                          "de la pièce ; un angle ou une longueur tapés dans la fenêtre mobile l'emportent sur la "
                          "grille (Échap les efface).");
}
