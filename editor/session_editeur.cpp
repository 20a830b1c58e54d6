#include "editor/session_editeur.h"

#include "core/drapeaux_traitement.h"
#include "core/plan_model.h"
#include "editor/fenetres_editeur.h"
#include "editor/port_editeur.h"

SessionÉditeur::SessionÉditeur(ModèlePlan& plan, Grille& propriétés, PortÉditeur& port)
    : m_plan(plan)
    , m_propriétés(propriétés)
    , m_port(port)
    , m_fenêtresVides(std::make_unique<FenêtresÉditeur>())
{
    m_fenêtres = m_fenêtresVides.get();
}

SessionÉditeur::~SessionÉditeur() = default;

void SessionÉditeur::brancheFenêtres(FenêtresÉditeur* fenêtres)
{
    m_fenêtres = fenêtres ? fenêtres : m_fenêtresVides.get();
}

void SessionÉditeur::annuleCommande()
{
    m_état.commande = CommandeEnCours{};
    m_état.SélectionCourante.clear();
    m_état.IndiceObjetPointé = -1;
    m_état.SurfaceSélectionnée = -1;
    m_plan.videPatron();
}

void SessionÉditeur::nouveauDessin(Couleur fondCanevas)
{
    ÉtatÉditeur& é = m_état;
    é.ModeOrtho = 1;
    é.CouleurFondDessin = fondCanevas;
    é.AngleTapé = 0;
    é.LongueurTapée = 0;
    é.ChampSaisieActif = 2;
    é.commande.ModeCurseur = CurseurVue::Aucun;
    é.IndiceObjetPointé = 0;
    é.commande.IndiceObjetChoisi = 0;
    é.commande.IndicePremierClic = 0;
    é.SurfaceSélectionnée = 0;
}

void SessionÉditeur::remetSaisieAZéro()
{
    m_état.SélectionCourante.clear();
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
    m_état.SélectionCourante.clear();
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
    contexte.SélectionCourante = m_état.SélectionCourante;
    contexte.EtapeDéplacement = m_état.commande.EtapeDéplacement;
    contexte.ModeCopie = m_état.commande.ModeCopie;
    contexte.ModeCurseur = m_état.commande.ModeCurseur;
    const TypeChauffage chauffage = m_port.typeChauffage();
    contexte.PlancherChauffant = chauffage.plancherChauffant;
    contexte.Radiateur = chauffage.radiateur;
    return contexte;
}

bool SessionÉditeur::redessineSur(SurfaceDessin& canevas, TravailRedessin& travail)
{
    const bool dessiné = Redessine(m_plan, canevas, contexteRedessin(), travail);
    if (travail.PointPrécédentXRemisÀZéro)
        m_état.PointPrécédentX = 0;
    return dessiné;
}

bool SessionÉditeur::DessinePlanCommeLeCanevas(SurfaceDessin& surface)
{
    // Le drapeau d'occupation protège le canevas pendant une mise à jour du programme ;
    // une page se dessine à la demande de l'utilisateur, hors de toute mise à jour, même
    // quand une fin de commande a laissé le drapeau levé jusqu'au prochain survol.
    GardeDrapeau libre(m_plan.drapeaux.EtatTraitement, 0);
    TravailRedessin travail;
    return Redessine(m_plan, surface, contexteRedessin(), travail);
}

QString AideRepos()
{
    return QStringLiteral("Cliquer sur un objet ou, cliquer dans une surface, pour afficher ses caractéristiques "
                          "via la commande \"Propriétés\".\n"
                          "Ou lancer une commande en cliquant sur celle souhaitée dans la zone de commandes.");
}
