#include "floorheating/etude_plancher_chauffant.h"

#include "floorheating/planchers_ini.h"

void RelitTypesPlancherChauffant(ListeChoix& liste)
{
    RemplitTypesPlancherChauffant(LitPlanchersIniDossierProgramme(), liste);
}
