#include "editor/contexte_editeur.h"

#include "core/drapeaux_traitement.h"
#include "core/plan_model.h"
#include "mainwindow/etat_fenetre.h"

ContexteRedessin ContexteRedessinÉditeur(const ÉtatFenêtrePrincipale& état)
{
    const ÉtatÉditeur& éd = état.éditeur;
    ContexteRedessin contexte;
    contexte.IndiceEnCoursSauvegardé = éd.IndiceEnCoursSauvegardé;
    contexte.SélectionCourante = éd.SélectionCourante;
    contexte.EtapeDéplacement = éd.EtapeDéplacement;
    contexte.ModeCopie = éd.ModeCopie;
    contexte.ModeCurseur = qint16(éd.ModeCurseur);
    contexte.PlancherChauffant = état.PlancherChauffantCoché;
    contexte.Radiateur = état.RadiateurCoché;
    return contexte;
}

bool DessinePlanCommeLeCanevas(ModèlePlan& plan, const ÉtatFenêtrePrincipale& état, SurfaceDessin& surface)
{
    // Le drapeau d'occupation protège le canevas pendant une mise à jour du programme ;
    // une page se dessine à la demande de l'utilisateur, hors de toute mise à jour, même
    // quand une fin de commande a laissé le drapeau levé jusqu'au prochain survol.
    GardeDrapeau libre(plan.drapeaux.EtatTraitement, 0);
    TravailRedessin travail;
    return Redessine(plan, surface, ContexteRedessinÉditeur(état), travail);
}
