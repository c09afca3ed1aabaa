#!/usr/bin/env python3
"""Writes the wheel-collider truck of the sample pack: the truck template (a steered front
axle, two driven rear axles, a two-axle trailer on a hinge), the same truck without a
driven axle (for tests), its material and mesh, and their catalog entries (the keys with
"/Truck_"; every other entry is kept as it is).

Run from the repository root after changing the truck here:
    python3 tools/content/truck_content.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from template_kit import KEY, Content, block_dump, comp, ref  # noqa: E402
from template_kit import point_obj as obj  # noqa: E402

MAT="Assets/ResourcesDynamic/Materials/Truck_01.mat"
BODY="Assets/ResourcesDynamic/Mesh/Truck_01_Body.asset"
def wheel(spring, damper, mass):
    return comp("WheelCollider", radius=0.5, mass=mass, wheelDampingRate=0.25, suspensionDistance=0.3,
        suspensionSpring={"spring":spring,"damper":damper,"targetPosition":0.5},
        forwardFriction={"extremumSlip":0.4,"extremumValue":1,"asymptoteSlip":0.8,"asymptoteValue":0.5,"stiffness":1},
        sidewaysFriction={"extremumSlip":0.2,"extremumValue":1,"asymptoteSlip":0.5,"asymptoteValue":0.75,"stiffness":1})
def truck(name, motors):
    axles=[("F",2.6,True,1.0),("M",-1.0,False,0.0),("R",-2.4,False,0.0)]
    colliders=[]; infos=[]
    for i,(a,z,steer,coeff) in enumerate(axles):
        for side,x in (("L",-1.0),("R",1.0)):
            colliders.append(obj(f"Wheel{a}{side}", (x,0.6,z), [wheel(160000,12000,60)]))
        infos.append({"leftWheel":{"collider":ref(f"WheelColliders/Wheel{a}L"),"visual":ref(vis(a,"L"))},
                      "rightWheel":{"collider":ref(f"WheelColliders/Wheel{a}R"),"visual":ref(vis(a,"R"))},
                      "motor":motors[i],"steering":steer,"steerCoeff":coeff})
    visuals=[obj("FL",(-1.0,0.35,2.6),children=[obj("displayWheelFL")]), obj("FR",(1.0,0.35,2.6),children=[obj("displayWheelFR")]),
             obj("displayWheelML",(-1.0,0.35,-1.0)), obj("displayWheelMR",(1.0,0.35,-1.0)),
             obj("displayWheelRL",(-1.0,0.35,-2.4)), obj("displayWheelRR",(1.0,0.35,-2.4))]
    tw=[]; tinfo=[]
    for a,z in (("A",-2.4),("B",-3.8)):
        for side,x in (("L",-1.0),("R",1.0)):
            tw.append(obj(f"TrailerWheel{a}{side}", (x,0.6,z), [wheel(120000,9000,60)]))
        tinfo.append({"leftWheel":{"collider":ref(f"Trailer/TrailerWheelColliders/TrailerWheel{a}L"),"visual":ref(f"Trailer/TrailerWheelVisuals/trailerWheel{a}L")},
                      "rightWheel":{"collider":ref(f"Trailer/TrailerWheelColliders/TrailerWheel{a}R"),"visual":ref(f"Trailer/TrailerWheelVisuals/trailerWheel{a}R")}})
    tvis=[obj(f"trailerWheel{a}{s}",(x,0.35,z)) for a,z in (("A",-2.4),("B",-3.8)) for s,x in (("L",-1.0),("R",1.0))]
    trailer=obj("Trailer",(0,0,-7.0),[
        comp("Rigidbody", isKinematic=False, mass=4000, drag=0.05, angularDrag=0.5, centerOfMass=[0,1.0,-1.0]),
        comp("HingeJoint", connectedBody=ref("","Rigidbody"), anchor=[0,1.2,4.5], axis=[0,1,0]),
        comp("TrailerController", trailerAxleInfos=tinfo, trailerBrakeTorque=100000)],
        [obj("TrailerBody",(0,1.6,0),[comp("BoxCollider",center=[0,0,0],size=[2.4,1.4,8.0])]),
         obj("TrailerWheelColliders",children=tw), obj("TrailerWheelVisuals",children=tvis)])
    tc=comp("TruckController", axleInfos=infos, maxSteeringAngle=42, speedSensitiveSteering=7, awd=True, abs=True, maxBrakeTorque=30000)
    cc=comp("CarController", isRealPhysics=True, TruckObj=ref("","TruckController"), FL=ref("WheelVisuals/FL"), FR=ref("WheelVisuals/FR"),
        displayWheelFL=ref("WheelVisuals/FL/displayWheelFL"), displayWheelFR=ref("WheelVisuals/FR/displayWheelFR"),
        displayWheelRL=ref("WheelVisuals/displayWheelRL"), displayWheelRR=ref("WheelVisuals/displayWheelRR"), chenshen=ref("chenshen"))
    cm=comp("CarMaterials", meshRenderer=ref("chenshen","MeshRenderer"))
    root=obj(name,(0,0,0),[comp("Rigidbody", isKinematic=False, mass=8000, drag=0.05, angularDrag=0.5, centerOfMass=[0,0.7,0.3]), tc, cc, cm],
        [obj("chenshen",(0,0,0),[comp("MeshFilter",mesh={"asset":BODY}),comp("MeshRenderer",material={"asset":MAT}),
                                  comp("BoxCollider",center=[0,1.55,0.5],size=[2.4,1.5,6.0])]),
         obj("ColliderBox",(0,0,0),[comp("MeshFilter",mesh={"asset":BODY}),comp("MeshCollider",isTrigger=True)]),
         obj("WheelColliders",children=colliders), obj("WheelVisuals",children=visuals), trailer])
    return root
def vis(a,s):
    return {"F":f"WheelVisuals/F{s}/displayWheelF{s}","M":f"WheelVisuals/displayWheelM{s}","R":f"WheelVisuals/displayWheelR{s}"}[a]

def scalar(x):
    return not isinstance(x, (dict, list))


# Records of plain values (or lists of them) and lists of plain values on one line.
pack = Content(block_dump(lambda v, flat: all(scalar(x) or (isinstance(x, list) and all(scalar(y) for y in x))
                                              for x in v.values()) and len(flat) < 110,
                          lambda v, flat: all(scalar(x) for x in v)))
files=[("Prefab/Cars/Truck_01.json",truck("Truck_01",[False,True,True]),KEY+"Prefab/Cars/Truck_01.prefab","prefab",[]),
       ("Prefab/Cars/Truck_NoDrive.json",truck("Truck_NoDrive",[False,False,False]),KEY+"Prefab/Cars/Truck_NoDrive.prefab","prefab",[]),
       ("Materials/Truck_01.json",{"shader":"CarBody","properties":{"_MainTex":"","_TurnOnTheLight":0,"_InSelect":0,"_Color":[1,1,1,1]}},MAT,"material",["LoadOnStart"]),
       ("Mesh/Truck_01_Body.json",{"center":[0,1.55,0.5],"size":[2.4,1.5,6.0]},BODY,"mesh",["LoadOnStart"])]
for rel, data, key, kind, labels in files:
    pack.write(rel, data, key, kind, labels)
pack.update_catalog()
