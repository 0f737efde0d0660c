-- What is left after `RTResource::ClearScene`.
return {}
