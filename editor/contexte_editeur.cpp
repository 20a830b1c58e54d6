#include "editor/contexte_editeur.h"

#include "core/plan_model.h"
#include "mainwindow/etat_fenetre.h"

ContexteRedessin ContexteRedessinEditeur(const EtatFenêtrePrincipale& état)
{
    const EtatEditeur& éd = état.éditeur;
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

bool DessinePlanCommeLeCanevas(ModèlePlan& plan, const EtatFenêtrePrincipale& état, SurfaceDessin& surface)
{
    TravailRedessin travail;
    return Redessine(plan, surface, ContexteRedessinEditeur(état), travail);
}
