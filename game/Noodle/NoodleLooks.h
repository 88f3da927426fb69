#pragma once
// The noodle stall's placeholder pictures.

void RegisterNoodleLooks();
